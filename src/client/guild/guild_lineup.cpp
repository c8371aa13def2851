/*
 * Lets the player prepare a guild-war class, skills and partners apart from the everyday ones. On
 * entering, the screen copies the saved lineup from kivDocInfo into a LineupStore and puts that
 * store behind lineup(), so the ordinary pickers read and write it. Events then make the screen
 * redraw its class, skills and partner tiles. Closing by button sends the store to the server;
 * leaving the screen or changing the root scene writes it back to kivDocInfo and restores the
 * player's own class. Button handlers find the screen through the shared OpenLineup handle.
 */
#include <array>

#include "client/frame/lineup.h"
#include "client/guild/guild.h"
#include "client/guild/guild_views.h"
#include "client/login/login.h"
#include "client/partners/partners.h"
#include "client/screen.h"
#include "client/team/team.h"
#include "client/widgets/rich_text.h"
#include "client/widgets/running_line.h"
#include "engine/ui/label.h"

namespace kiv {
namespace {

constexpr std::array<SkillSlot, 3> lineupSlots = allSkillSlots;
constexpr std::array lineupTypes{PartnerType::Attack, PartnerType::Enhance, PartnerType::Disturb, PartnerType::Versus};
constexpr float tileScale = 0.8f;
constexpr float lineStart = 290;
constexpr const char* fixedLine = "角色技能和宠物只在公会战中有效，不影响其他战斗";

// Gives the place in the three-element skills array by distance from the first slot, so the slots
// in allSkillSlots have to be consecutive.
int slotIndex(SkillSlot slot) { return slot - lineupSlots.front(); }
int typeIndex(PartnerType type) { return raw(type) - 1; }

std::string classIcon(int role) {
    switch (RoleId(role)) {
        case RoleId::Mage: return "ic_guild_myicon_master.png";
        case RoleId::Archer: return "ic_guild_myicon_archer.png";
        default: return "ic_guild_myicon_warrior.png";
    }
}

/// What the pickers read and write while the lineup is open: nothing of it reaches the player's own class, skills
/// and partners, or the server.
class LineupStore final : public Lineup {
public:
    // An entry equal to SkillDbid{} is an empty slot: setRole() may fill it and setSkill() draws
    // nothing for it.
    std::array<SkillDbid, 3> skills{};
    std::array<PartnerDbid, 4> partners{};

    // The class is kept in the guild info and not in this store, so a choice written there as
    // atk_role is seen here at once.
    RoleId getCurrentPlayerRole() override { return RoleId(kivDocInfo->GetGuildInfo("atk_role")); }
    PartnerDbid partner(PartnerType type) override {
        const int at = typeIndex(type);
        return at >= 0 && at < 4 ? partners[at] : PartnerDbid{};
    }
    void setPartner(PartnerType type, PartnerDbid partner) override {
        const int at = typeIndex(type);
        partners[at >= 0 && at < 4 ? at : 0] = partner;
        dispatch(event::atkChangePet);
    }
    // No request is made: success is reported directly, since the partners are sent only through
    // sendAndClose().
    void SendChangeCardInfo(PartnerDbid, PartnerDbid, PartnerDbid) override { dispatch(event::changePartnerSuccess); }
    void SendChangePVPCardInfo(PartnerDbid) override { dispatch(event::changePartnerSuccess); }
    SkillDbid GetBattleSkillDbid(SkillSlot slot) override {
        const int at = slotIndex(slot);
        return at >= 0 && at < 3 ? skills[at] : SkillDbid{};
    }
    // Raises no event of its own, unlike setPartner(): the skill tiles change only when
    // atkChangeSkill or atkChangeRole reaches the screen. A slot outside the three is ignored.
    void SetBattleSkill(SkillDbid skill, SkillSlot slot) override {
        const int at = slotIndex(slot);
        if (at >= 0 && at < 3) skills[at] = skill;
    }
    bool canLevelSkills() override { return false; }
};

class GuildBattleATK;

// Nothing in this code clears the handle, so the one-at-a-time check in createGuildBattleATK()
// relies on it turning empty once the screen is gone.
struct OpenLineup {
    Handle<GuildBattleATK> screen;
};

/// The guild-war lineup: a class, three skills and four partners, picked with the ordinary pickers.
class GuildBattleATK final : public baseView {
public:
    GuildBattleATK() : baseView("GuildBattleATK", Place::AsLaidOut) {
        swallowTouches();
        bindGuildHandlers(
            *this, "GuildBattleATK",
            {"onClickAutoSet", "onClickChangeRole", "onClickChangePet", "onClickChangeSkill", "onClickATKClose"});
        onEnter([this] { enter(); });
        onExit([this] { withdraw(); });
        // The store goes back before any next scene reads the player's data.
        beforeRootScene(*this, [this] { withdraw(); });
    }

    void openRoleWheel(const std::function<Node&(NodePtr)>& open) {
        playSound("UI_click_pop");
        pickers_.push_back(open(CreateChoiceRoleLayer(RoleId(kivDocInfo->GetGuildInfo("atk_role")))));
    }
    void openPartners() { openPicker(CreateTeamPartnerGoOutLayer()); }
    void openSkills() {
        playSound("UI_click_pop");
        openPicker(CreateTeamSkillGoOutLayer());
    }

    // Sending comes before remove() because withdraw() destroys the store. If the store is already
    // gone, nothing is sent and the screen just closes.
    void sendAndClose() {
        if (store_) {
            std::array<int, 3> skills{};
            for (std::size_t s = 0; s < skills.size(); ++s) skills[s] = raw(store_->skills[s]);
            kivSocket->sendGuildAtk(store_->getCurrentPlayerRole(), skills, store_->partners);
        }
        remove();
    }

private:
    // Pickers are added to the running scene and not under this screen, so they could outlive it
    // if their handles were not kept.
    void openPicker(NodePtr picker) { pickers_.push_back(director().currentScene().add(std::move(picker), DlgLayerZ)); }

    void enter() {
        // Entering again while a store exists keeps the picks made so far, and avoids taking the
        // lineup's class for the player's own.
        if (store_) return;
        ownRole_ = kivPlayerInfo->getCurrentPlayerRole();
        kivPlayerInfo->setPlayerRole(ownRole_);
        store_.emplace();
        for (const SkillSlot slot : lineupSlots) {
            store_->skills[slotIndex(slot)] = SkillDbid(kivDocInfo->GetGuildInfo("atk_skill", slotIndex(slot)));
        }
        for (const PartnerType type : lineupTypes) {
            store_->partners[typeIndex(type)] = PartnerDbid(kivDocInfo->GetGuildInfo("atk_pet", typeIndex(type)));
        }
        globals.GameScene.reset();
        globals.g_atking = true;
        override_.emplace(*store_);
        shownRole_ = kivDocInfo->GetGuildInfo("atk_role");
        // The class goes first, since setRole() can fill empty slots that setSkill() then draws.
        setRole(false);
        setSkill();
        setPet();
        listen(event::atkChangeRole, [this] {
            setRole(true);
            setSkill();
        });
        listen(event::atkChangeSkill, [this] { setSkill(); });
        listen(event::atkChangePet, [this] { setPet(); });

        std::string line = language(5774);
        if (line.empty()) line = fixedLine;
        std::unique_ptr<RichText> text = createLiteralRichText(line);
        text->setName("runningLine");
        Node& holder = node("nodeTips");
        RichText& shown = holder.setChild(std::move(text));
        runLine(shown, lineStart, lineStart);
        shown.setAnchor({0, 0});  // It runs by its lower left corner.
        holder.show();
    }

    /// Shows the lineup's class. A class that the account has no character of is refused, and the former one kept.
    void setRole(bool chosen) {
        int role = kivDocInfo->GetGuildInfo("atk_role");
        bool switched = kivPlayerInfo->getRole() == RoleId(role);
        if (!switched) switched = kivPlayerInfo->setPlayerRole(RoleId(role));
        if (!switched) {
            // The refused class was already written to the guild info, where
            // getCurrentPlayerRole() reads it, so the former one is written back there too.
            kivDocInfo->setGuildInfo("atk_role", shownRole_);
            role = shownRole_;
            kivPlayerInfo->setPlayerRole(RoleId(role));
        } else {
            // A class chosen anew brings its own skills; at opening only empty slots take them, or the skills
            // saved with the lineup would be lost each time it opens.
            const bool fresh = chosen && role != shownRole_;
            for (const SkillSlot slot : lineupSlots) {
                // Held skills {7, empty, 9} at opening keep 7 and 9 and take the class's skill in
                // the middle; a newly chosen class replaces all three.
                SkillDbid& held = store_->skills[slotIndex(slot)];
                // Asks kivDocInfo and not lineup(), which answers from this same store while the
                // override is in place.
                if (fresh || held == SkillDbid{}) held = kivDocInfo->GetBattleSkillDbid(slot);
            }
        }
        shownRole_ = role;
        const std::string icon = classIcon(role);
        if (kivDocInfo->LoadSpritePlist(icon)) {
            sprite("spRole").setPicture(icon);
            label("lbl_lv").setText(kivPlayerInfo->getLevel());
        }
    }

    void setSkill() {
        for (int i = 1; i <= 3; ++i) {
            Node& holder = node(format("nodeSkill%d", i));
            holder.removeChildren();
            // Node names count from 1 but the slots asked for start at 2: nodeSkill1 shows
            // SkillSlot(2) and nodeSkill3 shows SkillSlot(4).
            const SkillDbid skill = lineup().GetBattleSkillDbid(SkillSlot(i + 1));
            if (skill == SkillDbid{}) continue;
            NodePtr ui = CreateSkillUi(skill);
            ui->setScale(tileScale);
            holder.add(std::move(ui));
        }
    }

    void setPet() {
        using Creator = NodePtr (*)(PartnerTileMode, PartnerDbid, PartnerId, PartnerTileTouch);
        constexpr std::array<Creator, 4> creators{CreateKivCardAttack, CreateKivCardEnhance, CreateKivCardDisturb,
                                                  CreateKivCardVs};
        for (const PartnerType type : lineupTypes) {
            const PartnerDbid partner = lineup().partner(type);
            Node* holder = find(format("nodePet%d", raw(type)));
            if (partner == PartnerDbid{} || !holder) continue;
            NodePtr tile = creators[typeIndex(type)](PartnerTileMode::Owned, partner,
                                                     kivDocInfo->GetPartnerId(kivDocInfo->GetCardKeyUid(partner)),
                                                     PartnerTileTouch::Inert);
            tile->setScale(tileScale);
            holder->setChild(std::move(tile));
        }
    }

    /// Writes the store into the game core and gives the player data back, once.
    void withdraw() {
        // Both the exit hook and the root-scene hook call this; whichever comes second finds no
        // store and does nothing.
        if (!store_) return;
        for (const SkillSlot slot : lineupSlots) {
            kivDocInfo->setGuildInfo("atk_skill", raw(store_->skills[slotIndex(slot)]), slotIndex(slot));
        }
        for (const PartnerType type : lineupTypes) {
            kivDocInfo->setGuildInfo("atk_pet", raw(store_->partners[typeIndex(type)]), typeIndex(type));
        }
        // The override was built on the store, so it has to go first; otherwise lineup() could
        // reach a destroyed object.
        override_.reset();
        store_.reset();
        globals.g_atking = false;
        kivPlayerInfo->setPlayerRole(ownRole_);
        // A picker left open would now write into the player's own skills and partners.
        for (const Handle<Node>& picker : pickers_) picker.remove();
        pickers_.clear();
    }

    std::optional<LineupStore> store_;
    // Declared after store_, so that it is also destroyed before it.
    std::optional<LineupOverride> override_;
    RoleId ownRole_ = RoleId::None;
    int shownRole_ = 0;
    std::vector<Handle<Node>> pickers_;
};

GuildBattleATK* openLineup() { return shared<OpenLineup>().screen.get(); }

}  // namespace

// The ignored opening still gets an empty node, so the caller has something to add in either case.
NodePtr createGuildBattleATK() {
    // One lineup at a time: a second opening is ignored.
    if (shared<OpenLineup>().screen) return makeNode<Node>();
    auto screen = makeNode<GuildBattleATK>();
    shared<OpenLineup>().screen = *screen;
    return screen;
}

GuildHandlerTable guildLineupHandlers(std::function<Node&(NodePtr)> openRoleWheel) {
    return {
        {"onClickAutoSet", [](const GuildPress&) {}},
        {"onClickChangeRole",
         [openRoleWheel](const GuildPress&) {
             if (GuildBattleATK* screen = openLineup()) screen->openRoleWheel(openRoleWheel);
         }},
        {"onClickChangePet",
         [](const GuildPress&) {
             if (GuildBattleATK* screen = openLineup()) screen->openPartners();
         }},
        {"onClickChangeSkill",
         [](const GuildPress&) {
             if (GuildBattleATK* screen = openLineup()) screen->openSkills();
         }},
        {"onClickATKClose",
         [](const GuildPress&) {
             if (GuildBattleATK* screen = openLineup()) screen->sendAndClose();
         }},
    };
}

}  // namespace kiv
