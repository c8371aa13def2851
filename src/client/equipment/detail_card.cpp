/*
 * Builds the large card of one piece, for the player's own equipment and for the ranking, and the
 * card of an empty slot. The factories at the end choose a DetailCard constructor or a bare
 * CardFrame. Each constructor first picks the timeline, then lets drawPiece fill the card, and
 * last adds the edges or comparison arrows of its mode. That order matters: settle measures what
 * the timeline shows and fixes grade_, which later steps read, and the arrows are placed by the
 * width of texts already set. Buttons find their piece through a tag that the constructor sets.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "client/equipment/parts.h"
#include "client/screen.h"
#include "client/widgets/icons.h"

namespace kiv {
namespace {

constexpr int topGrade = 5;
constexpr int suitTiers = 3;
// A tier's number times this is the count of worn pieces that it needs: 2, 4 and 6.
constexpr int piecesPerTier = 2;
constexpr int linesPerRow = 3;
constexpr float valueGap = 5;

// Rounds towards minus infinity, where a bare cast would round towards zero: -0.5 gives -1.
int floored(double value) { return static_cast<int>(std::floor(value)); }

// Some modes share a timeline once the piece belongs to a set, so the constructor has to add what
// tells them apart, as it does with the buttons for OtherClass.
const char* timelineOf(EquipCardMode mode, bool suit) {
    switch (mode) {
        case EquipCardMode::Worn: return suit ? "SuitEquiping" : "equiping";
        case EquipCardMode::Candidate: return suit ? "SuitEquip" : "equip";
        case EquipCardMode::OtherClass: return suit ? "Suit" : "noRole";
        case EquipCardMode::ChatLink: return suit ? "SuitEquiping" : "Normal";
        case EquipCardMode::EmptySlot: return "NoEquip";
        default: return suit ? "Suit" : "Normal";
    }
}

const char* timelineOf(RankedCardMode mode) {
    switch (mode) {
        case RankedCardMode::Worn: return "equiping";
        case RankedCardMode::Ranked: return "equip";
        case RankedCardMode::EmptySlot: return "NoEquip";
        default: return "Normal";
    }
}

const char* classPicture(RoleId role) {
    if (role == RoleId::Mage) return "ic_backpack_role_master.png";
    // Any class other than mage and archer gets the warrior's picture.
    return role == RoleId::Archer ? "ic_backpack_role_archer.png" : "ic_backpack_role_warrior.png";
}

/// Whether two templates are pieces of the very same set.
bool sameSet(EquipId left, EquipId right) {
    // All four marks have to agree: with the same suit id, class and colour, a piece of 3 stars
    // and one of 4 still belong to different sets.
    const auto marks = [](EquipId id) {
        return std::array{kivDocInfo->GetEquipSuitId(id), kivDocInfo->GetLocalEquipStar(id),
                          raw(kivDocInfo->GetEquipRoleLimit(id)), raw(kivDocInfo->GetEquipSuitColor(id))};
    };
    return marks(left) == marks(right);
}

/// The frame of a card. It is as tall as what its timeline shows.
class CardFrame : public Layout {
public:
    explicit CardFrame(std::string_view layout = "UPEquipment") : Layout(layout) {}

    // Call this after the timeline and the visibility of the blocks are set, because cover copies
    // the size that reflow gives the card. A grade outside 1 to 5, such as 0 or 6, becomes 1,
    // which keeps the picture names and the index into the grade colours in range.
    void settle(int grade) {
        reflow();
        grade_ = grade >= 1 && grade <= topGrade ? grade : 1;
        cover("card", "nodeUPEBg", format("icon_backpack_bg_%d.png", grade_));
    }

protected:
    /// Puts a picture of the block's size into the holder at its centre.
    void cover(const char* block, const char* holder, const std::string& picture) {
        // The holder's first child is touched only when setPicture reports success, since it is
        // the picture that gets resized.
        if (setPicture(node(holder), picture)) node(holder).children().front()->setSize(node(block).size());
    }

    int grade_ = 1;
};

/// One piece in full and, for a candidate, how it compares with the worn one.
class DetailCard final : public CardFrame {
public:
    /// A ranked piece, or the player's own beside it: no lock and no actions, and the set of the piece alone.
    DetailCard(EquipId id, EquipDbid dbid, RoleId classBadge, RankedCardMode mode)
        : CardFrame("PlayerRankEquipment"), id_(id), dbid_(dbid), ranked_(true) {
        const bool suit = kivDocInfo->GetEquipSuitId(id) > 0;
        play(timelineOf(mode));
        node("NodeSuitNode").setVisible(suit && mode != RankedCardMode::EmptySlot);
        drawPiece(classBadge, suit);
        if (mode == RankedCardMode::Worn) drawEdges();
        // Here id holds a slot number and no template, so it is compared with the part itself: 3
        // shows spriteNo3 and hides the other slots' sprites.
        if (mode == RankedCardMode::EmptySlot) {
            for (const EquipPart part : allEquipParts)
                node(format("spriteNo%d", part)).setVisible(raw(part) == raw(id));
        }
        if (mode == RankedCardMode::Ranked) drawVerdicts();
    }

    DetailCard(EquipId id, EquipDbid dbid, RoleId classBadge, EquipCardMode mode, std::optional<bool> lockEnabled)
        : id_(id), dbid_(dbid) {
        // Plain counts every piece as having no set and plays no timeline, so drawPiece leaves out
        // the set block.
        const bool suit = kivDocInfo->GetEquipSuitId(id) > 0 && mode != EquipCardMode::Plain;
        if (mode != EquipCardMode::Plain) play(timelineOf(mode, suit));
        // The "Suit" timeline also serves modes without actions, so the buttons are shown by hand,
        // less the one for wearing.
        if (suit && mode == EquipCardMode::OtherClass) {
            node("suitActions").show();
            node("btnCan1").hide();
        }
        drawPiece(classBadge, suit);
        if (mode == EquipCardMode::Worn) drawEdges();
        if (mode == EquipCardMode::Candidate) drawVerdicts();
        drawLock(kivDocInfo->GetEquipLock(dbid));
        // Without a word on it the lock stays as laid out.
        if (lockEnabled) button("btnLock").setEnabled(*lockEnabled);
        if (lockEnabled.value_or(false)) button("btnLock").setTag(raw(dbid));
        // Only the buttons that a mode arms carry the piece; the others act on nothing.
        if (mode == EquipCardMode::Candidate) {
            // Each handler reads the tag of its own button, so both buttons of a pair need it.
            for (const char* equip : {"btnCan", "btnCan1"}) button(equip).setTag(raw(dbid));
        }
        // A piece for another class can be decomposed from its card but not worn, so just this
        // pair is armed for it.
        if (mode == EquipCardMode::Candidate || mode == EquipCardMode::OtherClass) {
            for (const char* decompose : {"btnDecompose", "btnDecompose1"}) button(decompose).setTag(raw(dbid));
        }

        bind("pressedEquipCan", [this] { wear(button("btnCan")); });
        bind("pressedEquipCan1", [this] { wear(button("btnCan1")); });
        bind("pressedEquipDecompose", [this] { decompose(button("btnDecompose")); });
        bind("pressedEquipDecompose1", [this] { decompose(button("btnDecompose1")); });
        bind("pressedLockButton", [this] { toggleLock(); });
    }

private:
    /// What every card of a piece shows, once its timeline has chosen the blocks.
    void drawPiece(RoleId classBadge, bool suit) {
        // A row holds three lines, so a fourth attribute opens the second row. Both rows are
        // decided before settle, which measures the card with them.
        node("moreAtt").setVisible(kivDocInfo->GetRandomAttributeAmount(dbid_) > linesPerRow);
        node("morePreAtt").setVisible(kivDocInfo->GetEquipPreFixAmount(dbid_) > linesPerRow);
        // Has to come before the drawing below: the heading's colour and the set's background read
        // grade_, and the mask over unidentified attributes takes its size from the block after
        // the reflow.
        settle(equipFrameGrade(id_, kivDocInfo->GetEquipIntensify(dbid_)));
        drawHeading(classBadge);
        drawMainAttribute();
        drawAttributeLists();
        if (suit) drawSuit();
    }

    // Reads grade_, so it has to follow drawPiece.
    void drawEdges() {
        setPicture(node("nodeLeft"), format("icon_backpack_bg_%d_L.png", grade_));
        setPicture(node("nodeRight"), format("icon_backpack_bg_%d_R.png", grade_));
    }

    void drawHeading(RoleId classBadge) {
        // The ranking names a piece of a set only in its set's heading.
        const bool suitName = ranked_ && kivDocInfo->GetEquipSuitId(id_) > 0;
        Label& name = label(suitName ? "labelUpNameSuit" : "labelUPEName");
        name.setText(kivDocInfo->GetEquipPreFixText(kivDocInfo->GetEquipPreFix(dbid_)) + kivDocInfo->GetEquipName(id_));
        // The card behind it has the grade's colour too.
        name.setColor(mix(palette::grades[grade_ - 1], palette::text, 0.4f));
        // The player's own card uses the icon file whose name starts with "l_"; the ranking uses
        // the name as it comes.
        setPicture(node("nodeUPEPicture"), (ranked_ ? "" : "l_") + kivDocInfo->GetEquipIcon(id_));
        setPicture(node("nodeRolePic"), classPicture(classBadge));
        setEquipStars(*this, kivDocInfo->GetLocalEquipStar(id_));

        const int strengthen = kivDocInfo->GetEquipIntensify(dbid_);
        const int cap = kivDocInfo->GetEquipSumIntensify(dbid_);
        // Strengthening 3 with a cap of 5 is written as "3" and "/5". At 5 of 5 labelMax shows
        // instead and neither level label is written.
        node("labelMax").setVisible(cap <= strengthen);
        if (strengthen < cap) {
            label("EquipedLevel").setText(strengthen);
            label("EquipedSumLevel").setText(format("/%d", cap));
        }
        label("AttackValue").setText(floored(kivDocInfo->GetEquipAbility(dbid_)));
    }

    void drawMainAttribute() {
        const AttrValue main = kivDocInfo->GetEquipMainAttribute(dbid_);
        // The picture's number is the attribute's own, so a kind outside this range sets no name
        // picture.
        if (main.kind >= AttrKind::PhysicalAttack && main.kind <= AttrKind::Fatal) {
            setAttributeName(node("nodeMainAtt"), format("ic_equip_main_attrib_text%d.png", main.kind));
        }
        label("labelMainValue").setText(floored(main.value));
        const double bonus = kivDocInfo->GetEquipMainAttributeAdd(dbid_, main.kind);
        if (bonus != 0) label("labelMainAdd").setText(format("+(%d)", floored(bonus)));
        // Moved even when there is no bonus, because drawVerdicts places the main attribute's
        // arrow after this label. The main value must be set first, as its width decides the
        // position.
        node("labelMainAdd").setX(endOf("labelMainValue"));
    }

    void drawAttributeLists() {
        // Zero means identified here, and any other value means not yet.
        const bool identified = kivDocInfo->GetEquipIdentify(dbid_) == 0;
        // This node masks the random attributes; the lock that the player toggles is drawn by
        // drawLock.
        node("nodeLock").setVisible(!identified);
        if (!identified) cover("randomList", "nodeLock", "icon_backpack_mask_red.png");
        drawList("nodeAtt", "labelAttAtt", kivDocInfo->GetRandomAttributeAmount(dbid_),
                 identified ? AttributeLine::Random : AttributeLine::Unidentified);
        drawList("nodePreAtt", "labelPreAtt", kivDocInfo->GetEquipPreFixAmount(dbid_), AttributeLine::Prefix);
    }

    void drawList(const char* holders, const char* emptyNote, int count, AttributeLine kind) {
        node(emptyNote).setVisible(count == 0);
        for (int line = 0; line < std::min(count, cardLines); ++line) {
            node(format("%s%d", holders, line + 1)).setChild(CreateEquipAttribute(raw(dbid_), line, kind));
        }
    }

    void drawSuit() {
        // The ranking's card takes its own path, which neither counts worn pieces nor lights a
        // tier.
        if (ranked_) return drawPieceSuit();
        const SuitId suit = kivDocInfo->GetEquipSuitId(id_);
        const bool blue = kivDocInfo->GetEquipSuitColor(id_) == SuitColour::Blue;
        const bool worn = kivDocInfo->CheckEquipState(dbid_) == 1;
        node("nodeEquiping").setVisible(worn);
        setPicture(node("nodeSuitBg"), format("ic_backpack_suit_plus_%d.png", grade_));
        setEquipBadge(node("nodeSuitPic"), id_);
        label("labelSuitName").setText(language(kivDocInfo->GetEquipGroupAttName(suit)));
        node("labelSuitBlue").setVisible(blue);
        node("labelSuitRed").setVisible(!blue);

        const int pieces = CountEquipingSuitAmount(suit);
        label("labelSuitNum").setText(format("[%d/6]", pieces));
        // With 4 pieces worn, tiers 1 and 2 are active as they need 2 and 4, and tier 3 stays
        // dimmed as it needs 6.
        for (int tier = 1; tier <= suitTiers; ++tier) drawTier(suit, tier, pieces >= piecesPerTier * tier);
        drawSuitParts(worn, blue);
    }

    /// The set of the piece alone: every bonus dimmed, and only the piece's own slot lit.
    void drawPieceSuit() {
        // In the order of the slot numbers, which start at 1; hence the minus one where it is
        // indexed.
        static constexpr std::array names{"weapon", "head", "body", "treasure", "ring", "neckless"};
        const SuitId suit = kivDocInfo->GetEquipSuitId(id_);
        const SuitColour colour = kivDocInfo->GetEquipSuitColor(id_);
        const bool blue = colour == SuitColour::Blue;
        const std::string suitName = language(kivDocInfo->GetEquipGroupAttName(suit));
        label("labelSuitName").setText(suitName);
        label("labelEquipSuitName").setText(suitName);
        node("labelSuitBlue").setVisible(blue);
        node("labelSuitRed").setVisible(!blue);
        setPicture(node("nodeSuitBg"), format("ic_backpack_suit_plus_%d.png", grade_));
        const RoleId wearer = kivDocInfo->GetEquipRoleLimit(id_);
        const char* role = wearer == RoleId::Mage ? "master" : wearer == RoleId::Archer ? "archer" : "warrior";
        setPicture(node("nodeSuitPic"), format("ic_equip_suit_icon_%s_%s.png", blue ? "blue" : "red", role));
        for (int tier = 1; tier <= suitTiers; ++tier) {
            // Hides the marker that drawTier shows for an active tier.
            node(format("nodeNumSuit%d", piecesPerTier * tier)).hide();
            fillTier(suit, tier, AttributeLine::SuitInactive);
        }
        const EquipPart own = kivDocInfo->GetEquipPart(id_);
        const bool coloured = colour == SuitColour::Red || colour == SuitColour::Blue;
        for (const EquipPart part : allEquipParts) {
            // Look "1" is the unlit picture. A piece whose colour is neither red nor blue leaves
            // even its own slot unlit.
            const char* look = part != own || !coloured ? "1" : blue ? "2_b" : "2_r";
            const std::string picture = format("ic_bp_part_show_%s_%s.png", names[raw(part) - 1], look);
            // When the picture cannot be loaded, the slot keeps what the layout put there.
            if (kivDocInfo->LoadSpritePlist(picture))
                node(format("nodeSuit%d", part)).setChild(makeNode<Sprite>(picture));
        }
    }

    void fillTier(SuitId suit, int tier, AttributeLine look) {
        // At most three lines are drawn for a tier, and an attribute id of zero leaves its holder
        // as it was. The holder's name joins tier and line: the first line of tier 2 goes into
        // nodeSuitAtt21.
        for (int line = 0; line < std::min(kivDocInfo->GetSuitAttAmount(suit, tier), linesPerRow); ++line) {
            const RandomAttrId attribute = kivDocInfo->GetSuitAttDetail(suit, tier, line);
            if (attribute)
                node(format("nodeSuitAtt%d%d", tier, line + 1)).setChild(CreateEquipAttribute(attribute, 0, look));
        }
    }

    void drawTier(SuitId suit, int tier, bool active) {
        // The label and the node stand for the same tier, dimmed or active, so exactly one of them
        // is visible.
        node(format("labelNumSuit%d", piecesPerTier * tier)).setVisible(!active);
        node(format("nodeNumSuit%d", piecesPerTier * tier)).setVisible(active);
        fillTier(suit, tier, active ? AttributeLine::SuitActive : AttributeLine::SuitInactive);
    }

    /// A worn piece lights the slots in which its own wearer has the rest of the set.
    void drawSuitParts(bool worn, bool blue) {
        static constexpr std::array names{"weapon", "head", "body", "treasure", "ring", "neckless"};
        const RoleId played = kivPlayerInfo->getCurrentPlayerRole();
        const RoleId wearer = kivDocInfo->GetEquipRoleLimit(id_);
        const bool otherClass = worn && wearer != played;
        const bool knownClass = wearer == RoleId::Warrior || wearer == RoleId::Mage || wearer == RoleId::Archer;
        // wornPiece is given a slot but no class, so the wearer's class is set as the current one
        // while the slots are looked up. A wearer of no known class is looked up as a warrior.
        if (otherClass) kivPlayerInfo->setPlayerRole(knownClass ? wearer : RoleId::Warrior);
        for (const EquipPart part : allEquipParts) {
            // For a piece that is not worn, the lookup is skipped and every slot stays unlit.
            const bool lit = worn && sameSet(kivDocInfo->GetEquipIdByDbid(wornPiece(part)), id_);
            const char* look = !lit ? "1" : blue ? "2_b" : "2_r";
            const std::string picture = format("ic_bp_part_show_%s_%s.png", names[raw(part) - 1], look);
            if (kivDocInfo->LoadSpritePlist(picture))
                node(format("nodeSuit%d", part)).emplace<Sprite>(picture).setAdditive(lit);
        }
        // Undoes the switch of class above. Any way out of the loop has to pass here, or the rest
        // of the client would go on with the wearer's class.
        if (otherClass) kivPlayerInfo->setPlayerRole(played);
    }

    void drawVerdicts() {
        setCompareArrow(node("nodeAbilityArrow"), abilityVerdict(dbid_));
        // endOf already includes one gap, so the arrow stands two gaps from the text: a label at
        // 20 with text 30 wide ends at 55, and the arrow goes to 60.
        node("nodeAbilityArrow").setX(endOf("AttackValue") + valueGap);
        setCompareArrow(node("nodeMainAttArrow"), mainAttributeVerdict(dbid_));
        node("nodeMainAttArrow").setX(endOf("labelMainAdd") + valueGap);
        drawArrows("nodeAttArrow", randomAttributeVerdicts(dbid_));
        // The two layouts name the holders of the prefix arrows differently.
        drawArrows(ranked_ ? "NodePrefixe" : "nodePreAttArrow", prefixVerdicts(dbid_));
    }

    /// A line without a holder for its arrow is passed over.
    void drawArrows(const char* holders, const std::vector<CompareVerdict>& verdicts) {
        for (int line = 0; line < std::ssize(verdicts); ++line) {
            if (Node* holder = find(format("%s%d", holders, line + 1))) setCompareArrow(*holder, verdicts[line]);
        }
    }

    // Changes the picture alone; toggleLock stores and sends the state.
    void drawLock(bool locked) {
        node("spriteLock").setVisible(locked);
        node("sptiteUnLock").setVisible(!locked);
    }

    /// Where whatever follows a left-aligned label starts.
    float endOf(const char* outlet) const {
        // Uses the text as it is now, so set the text before asking.
        return label(outlet).position().x + label(outlet).textSize().width + valueGap;
    }

    // Both button handlers run this before they look at the piece, so a press closes the guide
    // layer even when nothing else follows.
    static void reportGuidedPress() {
        globals.GuideIsValid = true;
        globals.guideLayer.remove();
        globals.guideLayer.reset();
    }

    /// The piece that a mode armed the button with; none for a button that it left alone.
    static EquipDbid armedWith(const Node& pressed) { return EquipDbid(std::max(pressed.tag(), 0)); }

    void wear(const Node& pressed) {
        reportGuidedPress();
        wearByHand(armedWith(pressed), BonusCounts::Keep);
    }

    void decompose(const Node& pressed) {
        reportGuidedPress();
        const EquipDbid dbid = armedWith(pressed);
        if (!dbid) return;
        // Asked at the press and not when the card is built, because the lock can be toggled on
        // this same card in between.
        if (kivDocInfo->GetEquipLock(dbid)) return refuse(NoCompletedCode::DecomposeLocked);
        playSound("UI_fenjie");
        showDialog(createEquipDecompose(dbid));
    }

    void toggleLock() {
        playSound("UI_suoding");
        // Read afresh at each press, so the new state must be stored below for the next press to
        // turn it back. The picture changes at once, without waiting for an answer to the message.
        const bool locked = !kivDocInfo->GetEquipLock(dbid_);
        drawLock(locked);
        kivDocInfo->SetEquipLock(dbid_, locked);
        kivSocket->SendEquipLockInfo(dbid_, locked);
    }

    EquipId id_;
    EquipDbid dbid_;
    // Selects the ranking layout's outlet names, its icon file and its way of drawing the set.
    bool ranked_ = false;
};

}  // namespace

std::unique_ptr<Layout> CreateUPEquipment(EquipId id, EquipDbid dbid, RoleId classBadge, EquipCardMode mode,
                                          std::optional<bool> lockEnabled) {
    return makeNode<DetailCard>(id, dbid, classBadge, mode, lockEnabled);
}

std::unique_ptr<Layout> CreatePlayerRankEquipment(EquipId id, EquipDbid dbid, RoleId classBadge, RankedCardMode mode) {
    return makeNode<DetailCard>(id, dbid, classBadge, mode);
}

std::unique_ptr<Layout> createEmptySlotCard(EquipPart part) {
    auto card = makeNode<CardFrame>();
    // There is no piece to read, so a bare frame is enough. The timeline still comes before
    // settle, and the frame takes the lowest grade.
    card->play(timelineOf(EquipCardMode::EmptySlot, false));
    card->settle(1);
    for (const EquipPart each : allEquipParts) card->node(format("spriteNo%d", each)).setVisible(each == part);
    return card;
}

}  // namespace kiv
