/*
 * Draws the older enhancement panel in one of three modes and answers its presses. The constructor
 * shows the section of the mode and binds the buttons. The upgrade handlers are static: they take
 * the piece from the button's tag and read its state again, so they act on present values and not
 * on those drawn. Strengthening and starring are checked here and then sent to the server, while
 * levelling opens another page. Buying gold redraws only the first material's count; the price,
 * the colours of the rest and the chosen animation stay as built.
 */
#include "client/enhance/enhance.h"
#include "client/equipment/older_parts.h"
#include "client/screen.h"
#include "client/widgets/icons.h"
#include "client/widgets/item_dialogs.h"
#include "client/widgets/toasts.h"

namespace kiv {
namespace {

/// The older panel strengthens no further than this, whatever the piece's own cap.
constexpr int olderStrengthenCap = 5;
constexpr int materialSlots = 3;
/// The strengthen levels at which buying gold refreshes the first material's count.
constexpr int goldRefreshCap = 10;
/// A first material among these is counted against the account's gold.
constexpr ItemRange countedAsGold{1, 4};
constexpr Color enough{255, 255, 255};
constexpr Color shortOf{230, 0, 0};

/// What the panel reads of its piece, afresh at each build and each press.
struct OlderPiece {
    // Members are initialised in the order of their declaration below, not of this list. As part
    // and suit are computed from id, id must stay declared ahead of both.
    explicit OlderPiece(EquipDbid piece)
        : dbid(piece),
          role(kivPlayerInfo->getCurrentPlayerRole()),
          id(kivDocInfo->GetEquipIdByDbid(piece)),
          part(kivDocInfo->GetEquipPart(id)),
          star(kivDocInfo->GetEquipStar(piece)),
          strengthen(kivDocInfo->GetEquipIntensify(piece)),
          level(kivDocInfo->GetEquipLevel(piece)),
          exp(kivDocInfo->GetTheEquipExp(piece)),
          suit(kivDocInfo->GetEquipSuitId(id) > 0) {}

    // Costs are stored under the level to be reached, so a piece at strengthen 2 asks for the
    // price of 3.
    int stepGold() const { return kivDocInfo->getEquipIntensifyGold(role, suit, part, star, strengthen + 1); }
    // The index counts from 0, while the outlets and button slots count from 1.
    Pair material(int index) const {
        return kivDocInfo->getEquipIntensifyMaterial(role, suit, part, star, strengthen + 1, index);
    }
    // Zero means that there is no further level; callers test for it before they divide by it or
    // open the level-up page.
    int nextLevelNeed() const { return kivDocInfo->GetEquipLevelUpNeedExp(level + 1, star); }
    // The whole percentage at that strengthen level, not the step from the level before.
    double percentAt(int at) const { return kivDocInfo->GetEquipIntensifyAddValue(role, suit, part, star, at); }

    EquipDbid dbid;
    RoleId role;
    EquipId id;
    EquipPart part;
    int star;
    int strengthen;
    int level;
    int exp;
    bool suit;
};

Color amountColour(bool held) { return held ? enough : shortOf; }

// In a material, x is the item and y the amount needed. An x of 0 marks an unused place, which
// counts as held so that it never blocks strengthening.
bool materialHeld(Pair material) {
    return material.x == 0 || kivDocInfo->GetItemAmountByType(material.x) >= material.y;
}

void toast(NoCompletedCode code) { showCentred(createGeneralNoCompleted(code), DlgLayerZ); }

std::string attributeName(AttrKind kind) { return format("ic_strengthen_attrib_text%d.png", kind); }

class OlderEnhancePanel final : public Layout {
public:
    OlderEnhancePanel(OlderEnhanceMode mode, EquipDbid dbid) : Layout("EquipmentStr"), mode_(mode), dbid_(dbid) {
        setAnchor({0.5f, 0.5f});
        // The handlers do not see the panel, so the tag is their only way to learn which piece is
        // meant. All three buttons get it, whatever the mode.
        for (const char* outlet : {"btnLevelUp", "btnIntensify", "btnStarUp"}) button(outlet).setTag(raw(dbid));
        drawPiece();
        bind("pressedLevelUp", [](Button& sender) { levelUp(EquipDbid(sender.tag())); });
        bind("pressedIntensify", [](Button& sender) { strengthen(EquipDbid(sender.tag())); });
        bind("pressedStarUp", [](Button& sender) { starUp(EquipDbid(sender.tag())); });
        for (int slot = 1; slot <= materialSlots; ++slot) {
            // The slot is captured by value, as the loop variable is gone by the time of a press.
            // The tag is read at the press and holds the item that drawStrengthen put there.
            bind(format("pressIntensifyButton%d", slot), [slot](Button& sender) { showMaterial(slot, sender.tag()); });
        }
        listen(event::buyGoldSuccess, [this] { refreshGold(OlderPiece(dbid_)); });
    }

private:
    void drawPiece() {
        const OlderPiece piece(dbid_);
        switch (mode_) {
            case OlderEnhanceMode::Level: drawLevel(piece); break;
            case OlderEnhanceMode::Strengthen: drawStrengthen(piece); break;
            case OlderEnhanceMode::Star: drawStar(piece); break;
        }
    }

    void drawLevel(const OlderPiece& piece) {
        node("sectionLevel").show();
        label("lableNowLevel").setText(piece.level);
        drawMainName("nodeMainAtt", piece);
        const int need = piece.nextLevelNeed();
        // Returning here also keeps the division for the bar away from zero.
        if (need == 0) {
            play("UpMax");
            label("labelNextLevel").setText("max");
            return;
        }
        label("labelNextLevel").setText(piece.level);
        // The float factor comes first, so 30 of 120 gives 25 percent; dividing the two integers
        // first would give 0.
        placeBar(node("nodeBar"), "ic_strengthen_expbar.png", 100.0f * piece.exp / need);
        play(CheckEquipLevelUp(piece.dbid) ? "Up" : "UpX");
    }

    void drawStrengthen(const OlderPiece& piece) {
        node("sectionStrengthen").show();
        // At the cap there is no next step to price, so the materials and the gold are left
        // undrawn.
        if (piece.strengthen >= olderStrengthenCap) return play("NoStrengthenMax");
        const AttrKind kind = drawMainName("nodeAttStrMain", piece);
        // Only the gain of the next step is shown. With 10 percent now, 15 percent next and a base
        // of 200, it is 5 * 0.01 * 200, written as +10.
        const double gain = (piece.percentAt(piece.strengthen + 1) - piece.percentAt(piece.strengthen)) * 0.01 *
                            mainAttributeBase(piece.id, kind);
        label("labelIntensifyAddNum").setText(format("+%d", floored(gain)));
        bool allHeld = true;
        for (int slot = 1; slot <= materialSlots; ++slot) {
            const Pair material = piece.material(slot - 1);
            Button& button = this->button(format("btnIntensify%d", slot));
            // An unused place is disabled and emptied before the loop moves on, so it shows
            // neither picture nor count.
            button.setEnabled(material.x != 0);
            node(format("nodeIntensifyItem%d", slot)).removeChildren();
            label(format("LabelIntensifyItem%d", slot)).setText("");
            if (material.x == 0) continue;
            button.setTag(material.x);
            setPicture(node(format("nodeIntensifyItem%d", slot)), kivDocInfo->GetItemIcon(material.x), 44);
            showHeld(label(format("LabelIntensifyItem%d", slot)), kivDocInfo->GetItemAmountByType(material.x),
                     material.y);
            allHeld = allHeld && materialHeld(material);
        }
        // Holding exactly the price is enough, here as in the check made on a press.
        const bool goldHeld = kivDocInfo->GetAccountGold() >= piece.stepGold();
        label("labelStrGold").setText(piece.stepGold());
        label("labelStrGold").setColor(amountColour(goldHeld));
        play(allHeld && goldHeld ? "Strengthen" : "NoStrengthen");
    }

    void drawStar(const OlderPiece& piece) {
        node("sectionStar").show();
        // Both ends are dealt with first: a piece at the top star gets its own animation, and one
        // below star 1 draws nothing more than the section.
        if (piece.star >= olderTopStar) return play("NoStarUpMax");
        if (piece.star < 1) return;
        // The light is added only when the rules are met and the second icon only when there is a
        // target, so both holders are emptied beforehand.
        node("nodeLight").removeChildren();
        node("nodeStarItem2").removeChildren();
        if (meetsStarUpRules(piece.dbid)) {
            play("StarUp");
            node("nodeLight").setChild(CreatUpEquipLight());
        } else {
            play("NoStarUp");
        }
        node("nodeStarItem1").setChild(CreateMainEquipment(piece.id, piece.dbid, {.tappable = true}));
        label("labelName1").setText(kivDocInfo->GetEquipName(piece.id));
        const ItemDescriptor target = kivDocInfo->GetStarUpId(piece.id);
        // A target whose y is 0 names no next piece, so its icon and name are left out.
        if (target.y == 0) return;
        node("nodeStarItem2").setChild(CreateDropIcon(target));
        label("labelName2").setText(kivDocInfo->GetEquipName(EquipId(target.y)));
    }

    /// Returns the main attribute's kind.
    AttrKind drawMainName(const char* holder, const OlderPiece& piece) {
        // The kind is returned even when it has no name to draw, because drawStrengthen needs it
        // to find the base of the gain.
        const AttrKind kind = kivDocInfo->GetEquipMainAttribute(piece.dbid).kind;
        if (isMainAttribute(kind)) setAttributeName(node(holder), attributeName(kind));
        return kind;
    }

    static void showHeld(Label& label, std::int64_t held, int needed) {
        label.setText(format("%d/%d", held, needed));
        label.setColor(amountColour(held >= needed));
    }

    // The event reaches the panel in every mode, not only while strengthening, and the piece is
    // read anew for it. Outside strengthen 0 to 10 the label is left alone.
    void refreshGold(const OlderPiece& piece) {
        if (piece.strengthen < 0 || piece.strengthen > goldRefreshCap) return;
        const Pair material = piece.material(0);
        const bool currency = countedAsGold.contains(material.x);
        showHeld(label("LabelIntensifyItem1"),
                 currency ? kivDocInfo->GetAccountGold() : kivDocInfo->GetItemAmountByType(material.x), material.y);
    }

    static void strengthen(EquipDbid dbid) {
        const OlderPiece piece(dbid);
        // The checks run from cap to gold to materials and stop at the first failure, so a press
        // gives one message and sends nothing. The cap comes first because the later checks look
        // up the next level.
        if (piece.strengthen >= olderStrengthenCap) return ShowNoCompleted(NoCompletedCode::StrengthenAtCap);
        if (kivDocInfo->GetAccountGold() < piece.stepGold()) return ShowNoCompleted(NoCompletedCode::StrengthenNoGold);
        for (int index = 0; index < materialSlots; ++index) {
            if (!materialHeld(piece.material(index))) return toast(NoCompletedCode::StrengthenNoMaterial);
        }
        kivSocket->SendEquipIntensifyStarUp(dbid, EquipUpgrade::Strengthen);
        kivDocInfo->SetEquipChangeDbid(raw(dbid));
    }

    static void starUp(EquipDbid dbid) {
        // At the top star the rules for a next grade would fail as well, so testing the cap first
        // gives the fitting message.
        if (kivDocInfo->GetEquipStar(dbid) >= olderTopStar) return toast(NoCompletedCode::StarUpAtCap);
        if (!meetsStarUpRules(dbid)) return toast(NoCompletedCode::StarUpNoMaterial);
        kivSocket->SendEquipIntensifyStarUp(dbid, EquipUpgrade::StarUp);
        kivDocInfo->SetEquipChangeDbid(raw(dbid));
    }

    static void levelUp(EquipDbid dbid) {
        // Stored before the cap is checked, so it names this piece even when the press ends in a
        // toast.
        kivDocInfo->SetEquipUpDbid(dbid);
        const OlderPiece piece(dbid);
        if (piece.nextLevelNeed() == 0) return toast(NoCompletedCode::EquipLevelAtCap);
        // The level-up page works on what is worn in a slot: it opens on this piece's.
        openEnhancementOnRoot(CreateTeamEquipUpScene, piece.part);
    }

    static void showMaterial(int slot, int item) {
        logInfo("OnClickedIntensifyButton%d:%d", slot, item);
        constexpr int firstShownOnTwo = 5;
        // Items numbered 0 to 4 open no tips in any slot: item 4 is passed over, item 5 is shown.
        if (slot < materialSlots && item >= 0 && item < firstShownOnTwo) return;
        if (slot == materialSlots && item < firstShownOnTwo) return;
        showDialog(createGeneralTips(item, ItemTipsMode::Info));
    }

    OlderEnhanceMode mode_;
    EquipDbid dbid_;
};

}  // namespace

NodePtr CreateEquipmentStr(OlderEnhanceMode mode, EquipDbid dbid) { return makeNode<OlderEnhancePanel>(mode, dbid); }

NodePtr CreatUpEquipLight() { return makeNode<Layout>("UpEquipLight"); }

}  // namespace kiv
