/*
 * Builds the older partner tile for a warrior, mage or archer. One class serves all three: a
 * constant `ClassTileLayout` supplies the names that differ, and a `ClassTileLook` says what to
 * show. Everything happens in the constructor, so a changed look needs a new tile.
 */
#include "client/partners/older_partners.h"
#include "client/partners/partner_tile.h"
#include "client/screen.h"
#include "client/widgets/message_boxes.h"

namespace kiv {
namespace {

constexpr int lastAdvanceBadge = 5;

struct ClassTileLayout {
    const char* layout;
    const char* press;
    const char* badge;
    const char* level;
};

constexpr ClassTileLayout warriorTile{"KivCardWarrior", "pressedWarriorButton", "WIntensify", "nodeWLevel"};
constexpr ClassTileLayout mageTile{"KivCardMage", "pressedMageButton", "MIntensify", "nodeMLevel"};
constexpr ClassTileLayout archerTile{"KivCardArcher", "pressedArcherButton", "AIntensify", "nodeALevel"};

/// The head button leads to the general notice whatever the tile shows.
class ClassTile final : public Layout {
public:
    ClassTile(const ClassTileLayout& kind, const ClassTileLook& look) : Layout(kind.layout) {
        Button& head = button("btnHead");
        head.setDownSound("UI_click_pop");
        bind(kind.press, [] { showDialog(CreateDlgGeneralLayer()); });
        play("EatBall");

        // `AsLaidOut` keeps the layout's own visibility, and only a button that is expressly shown
        // gets a tag.
        if (look.button != HeadButton::AsLaidOut) head.setVisible(look.button == HeadButton::Shown);
        if (look.button == HeadButton::Shown) head.setTag(look.buttonTag);

        // Kept for the greying below, which must not touch a picture that was never set.
        const bool hasHead = !look.icon.empty() && kivDocInfo->LoadSpritePlist(look.icon);
        if (hasHead) sprite("nodeHeadPic").setPicture(look.icon);
        if (look.stars) {
            // A count outside 2 to `topPartnerStar` is drawn as one star, so 0 gives 1; with no
            // count at all the stars are left as they are.
            const int stars = *look.stars;
            showPartnerStars(*this, "spriteStar", stars >= 2 && stars <= topPartnerStar ? stars : 1);
        }
        if (look.advance >= 1 && look.advance <= lastAdvanceBadge)
            showAdvanceBadge(node(kind.badge), look.advance);
        else
            node(kind.level).hide();

        // What follows is for a partner not owned. It comes last because it hides a star that the
        // code above may have shown and plays "Gray" after "EatBall".
        if (look.owned) return;
        node("spriteStar1").hide();
        if (hasHead) kivDocInfo->SpriteNormalToGray(sprite("nodeHeadPic"));
        play("Gray");
    }
};

}  // namespace

NodePtr CreateKivCardWarrior(const ClassTileLook& look) { return makeNode<ClassTile>(warriorTile, look); }
NodePtr CreateKivCardMage(const ClassTileLook& look) { return makeNode<ClassTile>(mageTile, look); }
NodePtr CreateKivCardArcher(const ClassTileLook& look) { return makeNode<ClassTile>(archerTile, look); }

}  // namespace kiv
