/*
 * Shows what the selected stage can drop, as a strip inside a stage popup. One to six icons sit in
 * fixed, centred places; none, or more than six, go into a scrolling list whose arrows follow its
 * offset frame by frame. The two double elite stages show their own reward instead. The stage is
 * read from globals.DefaultCastleId while the strip is built, so it has to be selected beforehand.
 */
#include "client/map/map.h"
#include "client/modes/modes.h"
#include "client/screen.h"
#include "client/widgets/icons.h"
#include "client/widgets/lists.h"

namespace kiv {
namespace {

// Iconpitch sets the spacing of the list, while arrowStep is both the distance one arrow press
// scrolls and the unit for the arrow thresholds.
constexpr int iconPitch = 45;
constexpr int arrowStep = 50;
constexpr int iconsWithoutArrow = 7;

/// Centred rows of up to five and up to six slots; a smaller count takes the middle ones.
constexpr std::array<std::string_view, 5> oddSlots{"nodeD51", "nodeD31", "nodeD11", "nodeD33", "nodeD55"};
constexpr std::array<std::string_view, 6> evenSlots{"nodeS61", "nodeS41", "nodeS21", "nodeS22", "nodeS44", "nodeS66"};

/// The first-clear drops until the stage has been scored, and its ordinary drops from then on.
std::vector<NodePtr> dropIcons(CastleUid castle) {
    DocInfo& doc = *kivDocInfo;
    // A stage without first-clear drops shows its ordinary ones from the start.
    const bool first = doc.GetCastleScore(castle) == 0 && doc.GetCastleFirstDropAmount(castle) != 0;
    const int count = first ? doc.GetCastleFirstDropAmount(castle) : doc.GetCastleDropAmount(castle);
    std::vector<NodePtr> icons;
    for (int i = 0; i < count; ++i) {
        const ItemDescriptor drop = first ? doc.GetCastleFirstDropUid(castle, i) : doc.GetCastleDropUid(castle, i);
        icons.push_back(CreateDropIcon(drop, {.firstDrop = first}));
    }
    return icons;
}

class DropPreview final : public Layout {
public:
    // A place that the layout lacks is left out; the rest of the strip is built all the same.
    explicit DropPreview(DropTitle title) : Layout("MapCPDropOut") {
        for (const char* arrow : {"btnArrowLeft", "btnArrowRight"}) {
            if (find(arrow)) button(arrow).setEnabled(false);
        }
        play("Normal");
        if (Node* tip = find("spriteTip")) {
            setPicture(*tip,
                       title == DropTitle::RankReward ? "ic_map_boss_rank_bonus_cn.png" : "icon_map_bonus_text.png");
        }
        // The content moves against the arrow: going right lowers the offset, which is 0 at the
        // start of the list.
        bind("pressedDropArrowRight", [this] { scrollBy(-arrowStep); });
        bind("pressedDropArrowLeft", [this] { scrollBy(arrowStep); });

        const CastleUid stage = globals.DefaultCastleId;
        const bool doubleElite = stage == castle::doubleElite || stage == castle::doubleElite + 1;
        Node* reward = find("nodeRandom");
        if (reward) reward->setVisible(doubleElite);
        if (doubleElite) {
            if (reward) reward->setChild(CreateMapDoubeEliteReward());
        } else if (auto icons = dropIcons(stage); icons.empty() || icons.size() > evenSlots.size()) {
            fillList(std::move(icons));
        } else {
            fillSlots(std::move(icons));
        }
    }

private:
    void fillSlots(std::vector<NodePtr> icons) {
        using Slots = std::span<const std::string_view>;
        const Slots slots = icons.size() % 2 == 1 ? Slots(oddSlots) : Slots(evenSlots);
        // Skips the outer places evenly. Three icons start at (5 - 3) / 2 = 1 and take nodeD31,
        // nodeD11 and nodeD33; two start at (6 - 2) / 2 = 2 and take nodeS21 and nodeS22.
        std::size_t slot = (slots.size() - icons.size()) / 2;
        for (NodePtr& icon : icons) {
            // The slot moves on even when its place is missing, so the later icons keep their
            // positions.
            if (Node* place = find(slots[slot++])) place->setChild(std::move(icon));
        }
    }

    void fillList(std::vector<NodePtr> icons) {
        // Counted before the icons are moved into the strip, because the arrows need the number
        // afterwards.
        const int count = static_cast<int>(icons.size());
        Node* holder = find("nodeList");
        if (!holder) return;
        list_ = fillIconStrip(*holder, std::move(icons), {.pitch = iconPitch});
        showArrow(ScrollArrow::Right, count > iconsWithoutArrow);
        // Ten icons give an end of -50 * (10 - 7) = -150, the offset below which the right arrow
        // disappears.
        everyFrame([this, end = -arrowStep * (count - iconsWithoutArrow)] { followScroll(static_cast<float>(end)); });
    }

    void followScroll(float end) {
        const float now = list_->offset().x;
        // Comparing the last frame's offset with this one's lets an arrow be shown on the frame
        // that crosses its threshold, and not built anew on each frame.
        const float before = std::exchange(lastOffset_, now);
        if (before < 0 && now >= 0) showArrow(ScrollArrow::Left, false);
        // The left arrow appears beyond one step and goes only at the start: an offset of -60
        // shows it, -20 keeps it, 0 hides it.
        if (before >= -arrowStep && now < -arrowStep) showArrow(ScrollArrow::Left, true);
        if (now < end) showArrow(ScrollArrow::Right, false);
        if (now >= end && before < end) showArrow(ScrollArrow::Right, true);
    }

    void showArrow(ScrollArrow side, bool shown) {
        const bool right = side == ScrollArrow::Right;
        // The button and the picture are separate nodes, and a layout may lack either.
        if (find(right ? "btnArrowRight" : "btnArrowLeft"))
            button(right ? "btnArrowRight" : "btnArrowLeft").setEnabled(shown);
        Node* holder = find(right ? "nodeRightArrow" : "nodeLeftArrow");
        if (!holder) return;
        holder->setVisible(shown);
        if (shown) holder->setChild(CreatMapCPDropArrow(side));
    }

    void scrollBy(int distance) {
        // The list exists only when fillList built it; with fixed places the arrows have nothing
        // to move.
        if (list_) list_->setOffset({list_->offset().x + static_cast<float>(distance), 0});
    }

    Handle<ScrollView> list_;
    float lastOffset_ = 0;
};

}  // namespace

NodePtr CreateMapCPDropOut(DropTitle title) { return makeNode<DropPreview>(title); }

NodePtr CreatMapCPDropArrow(ScrollArrow direction) {
    auto arrow = makeNode<Layout>("MapCPDropArrow");
    switch (direction) {
        case ScrollArrow::Right: arrow->play("right"); break;
        case ScrollArrow::Left: arrow->play("left"); break;
        default: break;  // another direction shows the arrow as laid out
    }
    return arrow;
}

}  // namespace kiv
