/*
 * Draws the guild information page with its ranking panel, and the medal rows that rankings are
 * made of. The page's constructor fills in what the model already knows; the battle god and the
 * ranking are drawn by later calls, because their data arrives separately. The god's data comes
 * from kivPlayerInfo and the rest from GuildModel. The notice is an edit box for the master and
 * vice masters and plain text for others. Camera masks put the model, its frame and seat, and the
 * masks on different cameras.
 */
#include "client/guild/guild_views.h"
#include "client/screen.h"
#include "client/widgets/rich_text.h"
#include "engine/ui/label.h"

namespace kiv {
namespace {

constexpr const char* expBarFrame = "ic_guild_lv_bar_yellow.png";
constexpr Size noticeBox{130, 60};
constexpr Vec2 editorPlace{-7.5f, 22};
constexpr float noticeTop = 80;
constexpr float noticeLeft = -3;
constexpr int noticeLength = 55;
constexpr LiteralStyle noticeStyle{.sizeIndex = 3, .colour = 14};
constexpr int godCamera = 3;
constexpr int seatCamera = 5;
constexpr int maskCamera = 7;
constexpr float godScale = 5;
constexpr float godGlobalZ = -300;
constexpr float badgeScale = 3;
constexpr float badgeGlobalZ = -120;
constexpr int shownPlaces = 100;
constexpr Size rankCell{130, 16};
constexpr Vec2 rankRowPlace{65, 8};

}  // namespace

GuildInfoPage::GuildInfoPage(GuildModel& model, Node& scene) : Layout("GuildInfo") {
    // The cast is unchecked, so a node of this name has to be a Label.
    if (Node* caption = find("lblStrLevel")) static_cast<Label&>(*caption).setText(language(5499));
    label("lblAutoAdd").setText(language(5357));
    label("lblCheckAdd").setText(language(5553));
    updateSwitchView(model.myGuildJoin, model.myPosition);

    // The missing value is filled in on the model itself, so the dereference on the next line is
    // valid and later readers find the same number.
    if (!model.myGuildNextExp) model.myGuildNextExp = GuildModel::missingNextExp;
    label("lblExp").setText(format("%d/%d", model.myGuildExp, *model.myGuildNextExp));
    label("lblName").setText(model.myGuildName);
    label("lblLevel").setText(model.myGuildLevel);
    label("lblId").setText("(ID:" + std::to_string(model.myGuildId) + ")");
    label("lblRank").setText(model.myGuildRank);
    label("lblPower").setText(model.myGuildPower);
    label("lblCount").setText(format("%d/%d", model.myGuildMemCout, model.myGuildMaxCount));

    // The placeholder only lends its size, anchor and position to the bar and stays hidden. If the
    // picture cannot be loaded, no bar appears.
    Node& placeholder = node("spProgress");
    placeholder.hide();
    if (kivDocInfo->LoadSpritePlist(expBarFrame)) {
        auto bar = makeNode<ProgressBar>();
        bar->setPicture(expBarFrame);
        bar->setSize(placeholder.size());
        bar->setAnchor(placeholder.anchor());
        bar->setPosition(placeholder.position());
        bar->setPercent(static_cast<float>(model.percent));
        bar->setName("expBar");
        placeholder.parent()->add(std::move(bar));
    }

    Node& holder = node("nodeInputBox");
    node("lblNotice").hide();
    const bool editor = model.isGuildMaster || model.isGuildViceMaster;
    node("btnModify").setVisible(editor);
    if (editor) {
        auto box = makeNode<EditBox>();
        box->setSize(noticeBox);
        box->setAnchor({0, 0});
        box->setPosition(editorPlace);
        box->setMaxLength(noticeLength);
        box->setTextStyle({.size = 10, .color = g_colorType_richText(noticeStyle.colour).value_or(Color{})},
                          palette::quiet);
        box->setText(model.myGuildIntro);
        box->setName("noticeEditor");
        EditBox& editBox = holder.add(std::move(box));
        editBox_ = editBox;
        // The model's callback is looked up at each event, so one set or replaced later still
        // takes effect. The lambda holds references, so the model must live at least as long as
        // the edit box.
        const auto report = [&model, &editBox](std::string_view event) {
            if (model.editBoxTextEventHandle_notice) model.editBoxTextEventHandle_notice(event, editBox);
        };
        editBox.began = [report] { report("began"); };
        editBox.changed = [report] { report("changed"); };
        editBox.ended = [report] { report("ended"); };
        editBox.returned = [report] { report("return"); };
    } else {
        // Another player wrote it: it is drawn as it stands and never read as markup.
        std::unique_ptr<RichText> text = createLiteralRichText(model.myGuildIntro, noticeBox.width, false, noticeStyle);
        text->setAnchor({0, 0});
        // The anchor is the lower left corner, so subtracting the height keeps the top edge at 80:
        // a text 24 high sits at y 56, one 60 high at y 20.
        text->setPosition({noticeLeft, noticeTop - text->size().height});
        text->setName("noticeText");
        holder.add(std::move(text));
    }
    // The switch was already set near the top with "on" or "off". This call plays "normal" or
    // "inactive" instead, the states for a page that has just opened rather than for a change by
    // the player.
    updateSwitchView(model.myGuildJoin, model.myPosition, true);

    for (const char* mask : {"spMask1", "spMask2"}) {
        if (Node* found = find(mask)) found->setCameraMask(userCameraMask(maskCamera));
    }
    borrowCamera(*this, scene, seatCamera, -15);
    borrowCamera(*this, scene, godCamera, -11);
    // The battle god's frame lies behind the model, so it is drawn by the seat's camera too.
    for (const char* behind : {"godFrame", "godTitle", "spSeat"})
        node(behind).setCameraMask(userCameraMask(seatCamera));
    node("nodeLevelBg").setCameraMask(userCameraMask(seatCamera));
    // The texts stay blank until updateBattleGod() has a player to show.
    for (const char* empty : {"lblPlayerName", "lblPlayerLevel", "lblPlayerPower"}) label(empty).setText("");
}

// Draws whichever player kivPlayerInfo currently holds, so the right role must be set there before
// the call. Old children are removed first, which lets it run again for each new reply.
void GuildInfoPage::updateBattleGod() {
    label("lblPlayerLevel").setText(kivPlayerInfo->getLevel());
    label("lblPlayerLevel").setCameraMask(userCameraMask(seatCamera));
    label("lblPlayerPower").setText(static_cast<std::int64_t>(kivPlayerInfo->getBattleAbility()));
    label("lblPlayerName").setText(kivPlayerInfo->getCharName());

    if (Node* model = find("nodeModel")) {
        model->removeChildren();
        LoadPlayerModel(*model, {.scale = godScale, .globalZ = godGlobalZ, .pattern = LoopPattern::ShowSecond});
        model->setCameraMask(userCameraMask(godCamera));
    }

    Node* holder = find("nodeBadge");
    if (!holder) return;
    Node& badge = *holder;
    badge.removeChildren();
    label("lblJob").setCameraMask(userCameraMask(seatCamera));
    // All three colours are hidden before one is shown; otherwise a change of role would leave two
    // visible.
    for (const char* colour : {"spriteRed", "spriteBlue", "spriteYellow"}) node(colour).hide();
    // Texts 1 to 3 name the warrior, the archer and the mage.
    const RoleId role = kivPlayerInfo->getRole();
    // Any role other than archer or mage gets the warrior's text and the red sprite.
    const auto [job, colour] = role == RoleId::Archer ? std::pair{2, "spriteYellow"}
                               : role == RoleId::Mage ? std::pair{3, "spriteBlue"}
                                                      : std::pair{1, "spriteRed"};
    label("lblJob").setText(language(job));
    node(colour).show();
    if (Model* emblem = addCareerEmblem(badge, kivPlayerInfo->getCurrentCareerGuild())) {
        emblem->setScale(1);
        badge.setRotation3D({90, 0, 0});
        badge.setGlobalZ(badgeGlobalZ);
        badge.setScale(badgeScale);
        badge.setCameraMask(userCameraMask(godCamera));
    }
}

void GuildInfoPage::updateView(GuildModel& model) {
    auto panel = makeNode<GuildInfoRank>(model);
    // The handle is taken before the next line moves the panel into the node. Each call builds a
    // new panel, so its selection starts from the model again.
    rankView_ = *panel;
    node("nodeRank").setChild(std::move(panel));
}

void GuildInfoPage::updateSwitchView(GuildJoinMode mode, GuildPosition, bool initial) {
    node("lblAutoAdd").hide();
    node("lblCheckAdd").hide();
    Node* holder = find("nodeSwitch");
    if (!holder) return;
    // The switch is built and bound on the first call and reused afterwards, so later calls only
    // play an animation on it.
    if (!switchView_) {
        auto made = makeNode<Layout>("GuildInfoSwitch");
        bindGuildHandlers(*made, "GuildInfoSwitch", {"onClickSwitch"});
        switchView_ = holder->setChild(std::move(made));
    }
    const bool atOnce = mode == GuildJoinMode::AtOnce;
    // Both captions are already hidden at this point, so an unknown mode shows neither and starts
    // no animation.
    if (!atOnce && mode != GuildJoinMode::OnApproval) return;
    switchView_->play(initial ? (atOnce ? "normal" : "inactive") : (atOnce ? "on" : "off"));
    node(atOnce ? "lblAutoAdd" : "lblCheckAdd").show();
}

void GuildInfoPage::updateEditbox(const std::string& text) {
    // Players who may not edit the notice have no edit box, and for them the call does nothing.
    if (editBox_) editBox_->setText(text);
}

GuildInfoRank::GuildInfoRank(const GuildModel& model) : Layout("GuildInfoRank") {
    label("lblNextTime").setText(language(5360));
    label("lblOut").setText(language(5359));
    node("lblOut").hide();
    // Rank 150 is shown as 100 together with the lblOut text, rank 100 as 100 without it, and a
    // missing rank as an empty label.
    if (model.battleGodRank && *model.battleGodRank > shownPlaces) {
        node("lblOut").show();
        label("lblRank").setText(shownPlaces);
    } else {
        label("lblRank").setText(model.battleGodRank ? std::to_string(*model.battleGodRank) : "");
    }
    updateButtonState(model.mailId, model.itemArr);
    // The list must be stored before pushItems, which works through list_.
    list_ = &list("nodeList");
    list_->setBounce(true);
    pushItems(model);
    // The selection follows the list that the model shows.
    btnTag_ = model.rankType == RankListType::GuildMembers ? "guild" : "world";
    bindGuildHandlers(*this, "GuildInfoRank",
                      {"onClickGetBattleAward", "onClickGuildOnRank", "onClickWorldOnRank", "onClickHurtRankTips"});
    // The rows are already there, so the initial call only marks the button; without the flag it
    // would flip the selection just taken from the model.
    updateView(model, true);
}

void GuildInfoRank::updateView(const GuildModel& model, bool initial) {
    for (const char* name : {"btnRankWorld", "btnRankGuild"}) {
        button(name).setEnabled(true);
        button(name).setSelected(false);
    }
    if (!initial) {
        // The mark is flipped, not read from the model, so the caller has to set the model's
        // rankType to the other list first. The marked button is disabled, which leaves just the
        // other one to press: from "world", a press on the guild button gives "guild".
        btnTag_ = btnTag_ == "world" ? "guild" : "world";
        pushItems(model);
    }
    Button& chosen = button(btnTag_ == "world" ? "btnRankWorld" : "btnRankGuild");
    chosen.setEnabled(false);
    chosen.setSelected(true);
}

void GuildInfoRank::updateButtonState(int mailId, const std::vector<GuildRewardItem>& items) {
    node("spAward").hide();
    node("btnGetBattleAward").hide();
    // Claiming needs both a mail id and items; if either is missing, the grey award picture takes
    // the button's place.
    if (mailId != GuildModel::noMail && !items.empty()) {
        node("btnGetBattleAward").show();
    } else {
        node("spAward").show();
        kivDocInfo->SpriteNormalToGray(node("spAward"));
    }
}

void GuildInfoRank::pushItems(const GuildModel& model) {
    const std::vector<GuildRankRow>& rows = model.getRankListData(model.rankType);
    list_->clearItems();
    list_->setGap(0);
    // Places count from 1 and the rows from 0, so place 1 reads rows[0]. The place also serves as
    // the stripe number.
    for (int place = 1; place <= std::ssize(rows); ++place) {
        auto cell = makeNode<Node>();
        cell->setSize(rankCell);
        NodePtr row =
            createGuildMedalRow("GuildInfoList1", place, place, rows[place - 1].rankName, rows[place - 1].rankValue);
        row->setAnchor({0.5f, 0});
        row->setPosition(rankRowPlace);
        cell->add(std::move(row));
        list_->append(std::move(cell));
    }
    // Scrolling comes last, when all cells are in, so that a switch of lists starts again at the
    // first place.
    list_->scrollTo(Edge::Top);
}

// Places 1 to 3 show their medal, 4 and above the number, and zero or less neither. Odd stripes
// show the background, if the layout has one, and even ones hide it.
NodePtr createGuildMedalRow(std::string_view layout, int stripe, int place, const std::string& name, int score) {
    auto row = makeNode<Layout>(layout);
    for (const char* hidden : {"spRank1", "spRank2", "spRank3", "lblRank"}) row->node(hidden).hide();
    if (place >= 1 && place <= 3) {
        row->node(format("spRank%d", place)).show();
    } else if (place > 3) {
        row->node("lblRank").show();
    }
    if (Node* stripeBg = row->find("spBg")) stripeBg->setVisible(stripe % 2 == 1);
    row->label("lblRank").setText(place);
    row->label("lblName").setText(name);
    row->label("lblScore").setText(score);
    return row;
}

}  // namespace kiv
