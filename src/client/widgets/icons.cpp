/*
 * Builds the icons for items and equipment, and offers their pieces to screens with layouts of
 * their own. Each builder fills a layout with picture, badge, stars, frame and count through the
 * shared helpers, most of which end in setPicture. Taps on drop icons, pack icons and icon-rule
 * tap areas go through iconTap, whose shared record of the last tap's frame keeps two icons from
 * acting on one touch.
 */
#include "client/widgets/icons.h"

#include "client/equipment/equipment.h"
#include "client/home/home.h"
#include "client/map/map.h"
#include "client/screen.h"
#include "client/widgets/item_dialogs.h"

namespace kiv {
namespace {

constexpr int maxStars = 7;
constexpr int glowingStars = 4;
constexpr float pictureSize = 34;
/// Partner cards are drawn for the larger partner tile.
constexpr float cardScale = 0.87f;
constexpr float cardPictureSize = 42;

struct IconTaps {
    /// Follows the drop icon built last, and holds for all of them.
    bool DropIconCompareOnTap = false;
    // Starts at a value that no frame has, so that a first tap is accepted whatever the frame.
    std::int64_t lastTapFrame = -1;
};

/// Tap areas are larger than their icons, so one touch can end on two of them; only the first acts.
std::function<void()> iconTap(std::function<void()> act) {
    return [act = std::move(act)] {
        const std::int64_t frame = director().frameCount();
        // The exchange stores the current frame and returns the one before it: the first tap of a
        // frame sees a different number and acts, a second sees the same and does nothing. While
        // the flag is set the exchange is not reached, so a refused tap does not use up the frame.
        if (!globals.IsEquipFastMove && std::exchange(shared<IconTaps>().lastTapFrame, frame) != frame) act();
    };
}

int starsDrawn(int stars) { return stars < 0 || stars > maxStars ? maxStars : stars; }

/// A count as long as nine digits gives up its weight, then its width, rather than leave the icon's margin.
void showCount(Label& count, FormatArg text) {
    constexpr float iconWidth = 52;
    constexpr float margin = 3;
    count.setText(std::move(text));
    // The room is 52 - 2 * 3 = 46 points.
    fitCount(count, iconWidth - 2 * margin);
}

void openDropDetails(ItemId id) {
    playSound("UI_click_pop");
    dispatch(event::hide3D);
    NodePtr popup;
    if (kivDocInfo->GetItemType(id) != ItemType::Equipment) {
        popup = createGeneralTips(id, ItemTipsMode::Info, {}, true);
    } else if (shared<IconTaps>().DropIconCompareOnTap) {
        // The template's id is turned into the owned piece's here, at the tap, so the card follows
        // what is owned then and not when the icon was built.
        popup = CreateUpTeamEquipChange(kivDocInfo->GetEquipDbidById(EquipId(id)), EquipCompareMode::ViewOnly);
    } else {
        popup = createDropEquipLayer(EquipId(id));
    }
    if (!popup) return;
    // The mask has to be set before showDialog, which takes the popup over.
    if (kivDocInfo->GetSceneType() == SceneType::SevenStage) popup->setCameraMask(userCameraMask(camera::sevenStage));
    showDialog(std::move(popup));
}

// One layout for equipment and items alike. The constructor picks the kind from the descriptor,
// and the kind's method fills the pictures and says which glow would suit; the glow runs only if
// the options ask for it.
class DropIcon final : public Layout {
public:
    DropIcon(ItemDescriptor what, const DropIconOptions& options) : Layout("DropIcon") {
        shared<IconTaps>().DropIconCompareOnTap = options.compareOnTap;
        node("SpriteFirst").setVisible(options.firstDrop);

        TapArea& area = tapArea("btnDropIconClicked");
        area.setTag(what.y);
        // Ids in the resources range take no touch, whatever the options say.
        area.setEnabled(options.touchable && !item::resources.contains(what.y));
        bind("pressedDropIconClicked", iconTap([id = what.y] { openDropDetails(id); }));

        Glow glow = Glow::None;
        // The whole descriptor is compared, not just the id in y. One that matches neither kind
        // keeps the bare layout and has no glow.
        if (what == equipDescriptor(EquipId(what.y))) glow = showEquipment(EquipId(what.y));
        if (what == itemDescriptor(what.y)) glow = showItem(what.y);
        if (options.glow) startGlow(glow);

        if (options.count) {
            Label& count = label("labelNum");
            // At a scale of 0.8 a size of 16 becomes 20, which is drawn as 16 again. The size is
            // set before showCount, because that measures the text.
            if (options.drawnAt < 1) count.setFontSize(count.style().size / options.drawnAt);
            showCount(count, *options.count);
            // The count moves up by the height of the star row to clear it. This relies on the
            // calls above having already decided whether the row shows.
            if (node("nodeStar").visible()) count.setY(count.position().y + node("nodeStar").size().height);
        }
    }

private:
    // The numbers matter: showItem casts an item's own value straight to this type. A value other
    // than 1 or 2 starts no glow.
    enum class Glow { None = 0, Normal = 1, Better = 2 };

    Glow showEquipment(EquipId id) {
        // The corrected number of stars also decides the glow, so a grade of -1 shows seven stars
        // and glows as Better.
        const int stars = starsDrawn(kivDocInfo->GetLocalEquipStar(id));
        setPicture(node("nodeIcon"), kivDocInfo->GetEquipIcon(id), pictureSize);
        node("nodeRole").show();
        setEquipBadge(node("nodeRole"), id);
        node("nodeStar").show();
        setEquipStars(*this, stars);
        setEquipFrame(node("nodeDorpIconBg"), node("nodeDorpIconFrame"), 1);
        return stars > glowingStars ? Glow::Better : stars == glowingStars ? Glow::Normal : Glow::None;
    }

    Glow showItem(ItemId id) {
        // For a partner card the second half of the effect is the key of the card, from which its
        // stars are looked up.
        if (const Pair effect = kivDocInfo->GetItemEffectTypeandValue(id); effect.x == itemEffect::partnerCard) {
            showPartnerCard(id, kivDocInfo->GetCardStar(CardKeyUid(effect.y)));
        } else {
            setPicture(node("nodeIcon"), kivDocInfo->GetItemIcon(id), pictureSize);
        }
        return Glow{kivDocInfo->GetItemDuang(id)};
    }

    void showPartnerCard(ItemId id, int grade) {
        // A grade outside the range of partner stars is drawn as 1, so that the file names below
        // are built from a number in range.
        const int stars = grade >= 1 && grade <= topPartnerStar ? grade : 1;
        const auto setScaled = [this](std::string_view outlet, const std::string& picture, float size) {
            // The child is touched only when the picture was set, as the holder may otherwise be
            // empty. The item's picture ends at 42 * 0.87, about 36.5 points; a size of 0 scales
            // the picture's own size.
            if (setPicture(node(outlet), picture, size)) node(outlet).children().front()->setScale(cardScale);
        };
        setScaled("nodeIcon", kivDocInfo->GetItemIcon(id), cardPictureSize);
        setScaled("nodeDorpIconBg", format("ic_card_baseplate_%d.png", stars), 0);
        setScaled("nodeDorpIconFrame", format("ic_card_box_%d.png", stars), 0);
        node("nodeStar").show();
        setEquipStars(*this, stars);
    }

    void startGlow(Glow glow) {
        const auto loop = [this](std::string_view outlet, std::string_view sheet, const std::string& prefix, int last,
                                 double delay) {
            Sprite& shine = sprite(outlet);
            shine.show();
            shine.stopActions();
            // Without its frames the glow stays, still.
            const FrameAnimationPtr cached = GetCacheAnimation(sheet, prefix, last);
            if (!cached) return;
            // The frames are copied before the delay is set, so the cached animation keeps its own
            // timing for other users.
            FrameAnimation frames = *cached;
            frames.delay = delay;
            shine.run(act::forever(act::animate(frames)));
        };
        if (glow == Glow::Normal) {
            for (const char* outlet : {"spriteNormalEffect1", "spriteNormalEffect2"}) {
                loop(outlet, "duang_ui_a_choukawupin_1.plist", "duang_ui_a_choukawupin_1_", 9, 1.0 / 12);
            }
        } else if (glow == Glow::Better) {
            loop("spriteBetterEffect", "duang_ui_a_choukawupin_2.plist", "duang_ui_a_choukawupin_2_", 19, 1.0 / 26);
        }
    }
};

void openStack(ItemId item, ItemDbid stack, ItemTipsMode mode) {
    playSound("UI_click_pop");
    // The click sounds in any case, but ids up to the last resource, and stacks without a positive
    // id, open nothing.
    if (item <= item::resources.last || raw(stack) <= 0) return;
    showDialog(item::staminaItems.contains(item) ? CreateUseVitalityTips(item)
                                                 : createGeneralTips(item, mode, stack, mode == ItemTipsMode::Info));
}

}  // namespace

void fitCount(Label& count, float room) {
    if (count.textSize().width <= room) return;
    // The width is measured again without the bold. If 50 points remain for a room of 46, the
    // label is drawn at 46 / 50 = 0.92 of its width and keeps its height.
    count.setBold(false);
    // The type is at its smallest already, so what is still too wide is drawn narrower.
    if (const float width = count.textSize().width; width > room) count.setScale(room / width, count.scaleY());
}

NodePtr CreateDropIcon(ItemDescriptor what, const DropIconOptions& options) {
    return makeNode<DropIcon>(what, options);
}

ItemDescriptor descriptorOf(ItemId id) {
    return kivDocInfo->GetItemType(id) == ItemType::Equipment ? equipDescriptor(EquipId(id)) : itemDescriptor(id);
}

std::string itemOrEquipName(ItemId id) {
    const bool equipment = kivDocInfo->GetItemType(id) == ItemType::Equipment;
    return equipment ? kivDocInfo->GetEquipName(EquipId(id)) : kivDocInfo->GetItemName(id);
}

NodePtr CreateShowEquipIcon(EquipId id, int level) {
    auto icon = makeNode<Layout>("ShowEquipIcon");
    setEquipBadge(icon->node("nodeRole"), id);
    setPicture(icon->node("nodeIcon"), kivDocInfo->GetEquipIcon(id), pictureSize);
    setEquipStars(*icon, kivDocInfo->GetLocalEquipStar(id));
    // The level goes into the grade even when it is 0 and its label is left alone.
    setEquipFrame(icon->node("nodeShowIconBg"), icon->node("nodeShowIconFrame"), equipFrameGrade(id, level));
    if (level != 0) icon->label("txtEquipLevel").setText(level);
    return icon;
}

NodePtr CreatePackIcon(ItemDbid itemDbid, ItemId item, int count, PackIconTap onTap, ItemTipsMode tipsMode) {
    auto icon = makeNode<Layout>("PackIcon");
    Node& area = icon->node("btnPackIconClicked");
    area.setTag(item);
    // Screens with a tap handler of their own read the stack and the mode back from the name.
    area.setName(format("%d,%d", itemDbid, tipsMode));
    // A handler that is given takes over the whole tap, click sound included, since openStack is
    // then not called. It is captured by copy, because the tap comes after this function has
    // returned.
    icon->bind("pressedPackIconClicked",
               iconTap([=] { onTap ? onTap(item, itemDbid) : openStack(item, itemDbid, tipsMode); }));
    setPicture(icon->node("nodePicture"), kivDocInfo->GetItemIcon(item), pictureSize);
    showCount(icon->label("labelNum"), count != 0 ? count : kivDocInfo->GetItemAmount(itemDbid));
    return icon;
}

std::string itemFrame(ItemId item) { return format("grade_%d", std::max(1, kivDocInfo->GetItemColour(item))); }

bool setPicture(Node& holder, const std::string& picture, float size) {
    // Leaving before setChild is what keeps the holder's old children when there is no picture to
    // show.
    if (picture.empty() || !kivDocInfo->LoadSpritePlist(picture)) return false;
    Sprite& sprite = holder.setChild(makeNode<Sprite>(picture));
    if (size > 0) sprite.setSize({size, size});
    sprite.setPosition(holder.size().center());
    // The new sprite takes on the holder's mask, so that the cameras that draw the holder draw the
    // picture too.
    sprite.setCameraMask(holder.cameraMask());
    return true;
}

void setEquipBadge(Node& holder, EquipId id) {
    const RoleId role = kivDocInfo->GetEquipRoleLimit(id);
    const auto byClass = [role](const char* warrior, const char* mage, const char* archer) {
        // Any role other than mage and archer gets the warrior's badge.
        return role == RoleId::Mage ? mage : role == RoleId::Archer ? archer : warrior;
    };
    const SuitId suit = kivDocInfo->GetEquipSuitId(id);
    // The old badge goes first, because a negative suit id draws none and would otherwise leave
    // the last one standing.
    holder.removeChildren();
    if (suit == 0) {
        setPicture(holder, format("ic_equip_type_icon_%s.png", byClass("red", "blue", "yellow")));
    } else if (suit > 0) {
        const char* colour = kivDocInfo->GetEquipSuitColor(id) == SuitColour::Blue ? "blue" : "red";
        setPicture(holder, format("ic_equip_suit_icon_%s_%s.png", colour, byClass("warrior", "master", "archer")));
    }
}

void setEquipStars(const Layout& icon, int stars) {
    for (int star = 1; star <= maxStars; ++star) {
        // All seven outlets are set each time, so an icon that is used again loses the stars it no
        // longer has: 4 shows the first four and hides the other three.
        icon.node(format("EquipIconStar%d", star)).setVisible(star <= starsDrawn(stars));
    }
}

void setEquipFrame(Node& background, Node& frame, int grade) {
    setPicture(background, format("ic_equip_box_bg_%d.png", std::max(1, grade)));
    setPicture(frame, format("ic_equip_box_%d.png", std::max(1, grade)));
}

int equipFrameGrade(EquipId id, int level) {
    // The grade depends on the class being played, on whether the piece belongs to a set, and on
    // its part, stars and level. A result below 1 is raised to 1.
    return std::max(
        1, kivDocInfo->GetEquipColour(kivPlayerInfo->getCurrentPlayerRole(), kivDocInfo->GetEquipSuitId(id) > 0,
                                      kivDocInfo->GetEquipPart(id), kivDocInfo->GetLocalEquipStar(id), level));
}

Node& addTapArea(Node& button, std::function<void()> onTap, float width, float height, TapRule rule) {
    constexpr int overEverything = 999;
    // The cast gives null for a node that is not a control, which then has nothing to disable.
    if (auto* control = dynamic_cast<Control*>(&button)) control->setEnabled(false);
    // The area is a sibling of the button, with the button's tag and position as they are now.
    // Moving or hiding the button later does not take the area along.
    TapArea& area = button.parent()->add(makeNode<TapArea>(Size{width, height}), overEverything, button.tag());
    area.setPosition(button.position());
    // Under the icon rule the handler shares its frame check with the drop and pack icons; a plain
    // one runs on each tap.
    area.tapped = rule == TapRule::Icon ? iconTap(std::move(onTap)) : std::move(onTap);
    return area;
}

}  // namespace kiv
