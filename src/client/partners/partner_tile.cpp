/*
 * Builds the tile of one partner, owned or still to be summoned, and handles the taps on it. The
 * constructor does all the drawing once, so later changes show only on a newly made tile. The four
 * creators at the end differ just in the type they pass, and `createTileOfType` picks among them
 * by type. A tap leaves the tile as an event whose subject is stored in the globals, as a request
 * on the socket, or as a dialog.
 */
#include "client/partners/partner_tile.h"

#include "client/partners/partner_rules.h"
#include "client/screen.h"
#include "client/widgets/badges.h"
#include "client/widgets/item_dialogs.h"

namespace kiv {
namespace {

/// The tag of the tutorial's mask over a tile, and the steps that a summon completes.
constexpr int guideMaskTag = 1;
constexpr TutorialFlag firstSummonStep = 29;
constexpr std::array<TutorialFlag, 3> summonSteps{firstSummonStep, 69, 76};
/// Touch areas stand above everything else on the tile.
constexpr int touchAreaZOrder = 999;
/// The names by which the tutorial finds a tile to point at.
constexpr std::string_view summonTarget = "summonable";
constexpr std::string_view deployTarget = "idlePartner";

/// In the order of `PartnerType`.
constexpr std::array layouts{"KivCardAttack", "KivCardEnhance", "KivCardDisturb", "KivCardVs"};

// For each summon step that `completeTutorialStep` accepts, the press is passed on with the mask's
// tag. The first step also marks its successor complete: 29 + 1 = 30.
void passSummonSteps() {
    for (TutorialFlag step : summonSteps) {
        if (!completeTutorialStep(step)) continue;
        guidedPress(guideMaskTag);
        if (step == firstSummonStep) kivDocInfo->SetTutorialComplete(step + 1);
    }
}

// The type must be one of the four, because `raw(type) - 1` indexes the layouts unchecked. An
// owned tile works from `partner_`, one that is not owned from `kind_` alone.
class PartnerTile final : public Layout {
public:
    PartnerTile(PartnerType type, PartnerTileMode mode, PartnerDbid partner, PartnerId kind, PartnerTileTouch touch)
        : Layout(layouts[raw(type) - 1]), type_(type), partner_(partner), kind_(kind) {
        const bool owned = mode == PartnerTileMode::Owned || mode == PartnerTileMode::Highlighted;
        const bool tappable = touch == PartnerTileTouch::Tappable;
        setName(kivDocInfo->GetCardName(initialCard(kind)));
        label("labelLv").setText(language(5499));
        drawPortrait(owned);
        if (owned) {
            play(mode == PartnerTileMode::Owned ? "dtl" : "up");
            drawProgress(tappable);
            if (tappable) watchOwnedTaps();
        } else {
            // Besides `Summonable`, only `PiecesShort` gets here, since the two owned modes took
            // the branch above.
            play(mode == PartnerTileMode::Summonable ? "call" : "Fragment");
            drawPieces();
            if (!tappable) return;
            TapArea& head = onTap("btnHead", [this] { summonOrShow(); });
            head.setTag(raw(kind_));
            if (mode == PartnerTileMode::Summonable && guided()) head.setName(summonTarget);
            onTap("btnPiece", [this] { showPieceSources(); }).setTag(raw(kind_));
        }
    }

private:
    /// The tutorial never leads to a versus partner.
    bool guided() const { return type_ != PartnerType::Versus; }

    void drawPortrait(bool owned) {
        int star = owned ? kivDocInfo->GetCardStar(kivDocInfo->GetCardKeyUid(partner_))
                         : kivDocInfo->GetPartnerInitialStar(kind_);
        // A grade out of range falls back to 1, not to the nearest limit: both 0 and
        // `topPartnerStar` + 1 give one star. The pictures below are named by this number, so it
        // must be settled first.
        if (star < 1 || star > topPartnerStar) star = 1;
        showPartnerStars(*this, "spriteStar", star);
        showPicture("nodeHeadPic", kivDocInfo->GetCardIcon(kind_), !owned);
        showPicture("nodeCardBg", format("ic_card_baseplate_%d.png", star), !owned);
        showPicture("nodeFrame", format("ic_card_box_%d.png", star), false);
    }

    // If the picture's sheet does not load, the outlet keeps what it had and is not greyed either.
    void showPicture(std::string_view outlet, const std::string& picture, bool grey) {
        if (!kivDocInfo->LoadSpritePlist(picture)) return;
        sprite(outlet).setPicture(picture);
        if (grey) kivDocInfo->SpriteNormalToGray(sprite(outlet));
    }

    void drawProgress(bool tappable) {
        node("nodeLevel").show();
        // A level below 1 is shown as 1.
        label("txtEquipLevel").setText(std::max(1, kivDocInfo->GetCardLevel(partner_)));
        node("nodeIntensify")
            .setVisible(showAdvanceBadge(node("nodeIntensifyNum"), kivDocInfo->GetCardIntensify(partner_)));

        // An inert tile never shows the deployed mark, even for a partner that stands in its slot.
        const bool deployed = CheckPartnerIsBattle(partner_) == type_;
        node("spriteEquip").setVisible(deployed && tappable);
        // A possible advance or star-up lights the dot in any case. The ability check counts only
        // while the partner is not deployed, and is not even called otherwise.
        setBadge(node("nodeRedDot"), CheckPartnerIntensify(partner_) || CheckPartnerStar(partner_) ||
                                         (!deployed && CheckPartnerAbilityInfo(partner_)));
    }

    void drawPieces() {
        const int held = kivDocInfo->GetItemAmountByType(kivDocInfo->GetPartnerPieceId(kind_));
        const int needed = kivDocInfo->GetPartnerCallPieceNum(kind_);
        // The held count is not capped at the need: 12 pieces for a partner that costs 10 read
        // "12/10".
        label("labelFragmentNum").setText(format("%d/%d", held, needed));
    }

    /// The end of a touch is a tap unless the screen under the list has seen it become a drag.
    TapArea& onTap(std::string_view outlet, std::function<void()> act) {
        // Shows the area and sets only its `ended` handler. The area is returned so that the
        // caller can add a tag, a tutorial name or a `began` handler.
        TapArea& area = tapArea(outlet);
        area.show();
        area.setZOrder(touchAreaZOrder);
        area.ended = [act = std::move(act)](const Touch&) {
            if (globals.IsEquipFastMove) return;
            playSound("UI_click_pop");
            act();
        };
        return area;
    }

    void watchOwnedTaps() {
        TapArea& area = onTap("btnDetals", [this] {
            if (!partner_) return;
            globals.ReturnBackIndex = 0;
            // The partner is stored before the dispatch, so that whoever handles the event can
            // already read it.
            globals.ClickPartnerHead = partner_;
            dispatch(event::showCardEquip);
        });
        area.setTag(raw(partner_));
        // Only an idle partner of a guided type is named, so the tutorial's search for a partner
        // to deploy does not meet one that is already in a slot.
        if (guided() && CheckPartnerIsBattle(partner_) == PartnerType::None) area.setName(deployTarget);
        // This runs as the finger goes down, so the mask is gone even if the touch then turns into
        // a drag and opens nothing.
        area.began = [this](const Touch&) {
            globals.GuideIsValid = true;
            if (guided() && globals.GameScene) globals.GameScene->removeChildByTag(guideMaskTag);
        };
    }

    // The pieces are checked again at the tap instead of trusting the mode the tile was drawn
    // with: a tile drawn as short of pieces summons if they have arrived since. Without enough
    // pieces the tap opens the details, with no partner and the kind's initial card, and passes
    // the present scene type as the one to restore.
    void summonOrShow() {
        if (hasPiecesToSummon(kind_)) {
            if (guided()) passSummonSteps();
            kivSocket->SendCallNewPartnerInfo(kind_);
            globals.CallPartnerItemId = kivDocInfo->GetPartnerPieceId(kind_);
        } else if (kind_) {
            showDialog(CreateTeamPartnerDetailsNew(director().currentScene(), {}, initialCard(kind_),
                                                   kivDocInfo->GetSceneType()));
        }
    }

    // A kind without a piece item opens nothing.
    void showPieceSources() {
        if (const ItemId piece = kivDocInfo->GetPartnerPieceId(kind_)) showDialog(CreateTeamPartnerGetWay(piece));
    }

    PartnerType type_;
    PartnerDbid partner_;
    PartnerId kind_;
};

}  // namespace

// With a count of 3, stars 1 to 3 are shown and 4 and up hidden; 0 hides them all. The reflow
// comes last, so that it works on the final visibility.
void showPartnerStars(Layout& layout, std::string_view prefix, int count) {
    for (int star = 1; star <= topPartnerStar; ++star)
        layout.node(format("%s%d", prefix, star)).setVisible(star <= count);
    layout.reflow();
}

bool showAdvanceBadge(Node& holder, int advance) {
    constexpr int lastBadge = 5;
    // The range test stands first, so for 0 or 6 `setPicture` is not reached and the holder stays
    // untouched. A false from `setPicture` itself also makes the result false.
    return advance >= 1 && advance <= lastBadge && setPicture(holder, format("ic_team_number_%d.png", advance));
}

NodePtr createTileOfType(PartnerType type, PartnerTileMode mode, PartnerDbid partner, PartnerId kind,
                         PartnerTileTouch touch) {
    // The order must follow `PartnerType`, as in `layouts`. The check of the type guards the
    // index, so it has to come before the lookup.
    constexpr std::array creators{CreateKivCardAttack, CreateKivCardEnhance, CreateKivCardDisturb, CreateKivCardVs};
    return isPartnerType(type) ? creators[raw(type) - 1](mode, partner, kind, touch) : nullptr;
}

// The type and the kind are both looked up from the partner, so this suits only owned ones.
NodePtr createPartnerTile(PartnerDbid partner, PartnerTileMode mode) {
    return createTileOfType(partnerType(partner), mode, partner, partnerKind(partner), PartnerTileTouch::Inert);
}

NodePtr CreateKivCardAttack(PartnerTileMode mode, PartnerDbid partner, PartnerId kind, PartnerTileTouch touch) {
    return makeNode<PartnerTile>(PartnerType::Attack, mode, partner, kind, touch);
}

NodePtr CreateKivCardEnhance(PartnerTileMode mode, PartnerDbid partner, PartnerId kind, PartnerTileTouch touch) {
    return makeNode<PartnerTile>(PartnerType::Enhance, mode, partner, kind, touch);
}

NodePtr CreateKivCardDisturb(PartnerTileMode mode, PartnerDbid partner, PartnerId kind, PartnerTileTouch touch) {
    return makeNode<PartnerTile>(PartnerType::Disturb, mode, partner, kind, touch);
}

NodePtr CreateKivCardVs(PartnerTileMode mode, PartnerDbid partner, PartnerId kind, PartnerTileTouch touch) {
    return makeNode<PartnerTile>(PartnerType::Versus, mode, partner, kind, touch);
}

}  // namespace kiv
