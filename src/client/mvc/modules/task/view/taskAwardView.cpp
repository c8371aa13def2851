/*
 * Builds the popup that shows a task's rewards, each with a looping shine over its slot, and
 * reports how long its timelines last. A tap dismisses the popup and then runs the callback given
 * at creation. Callers hold it as a plain node, so the duration query finds the class again by a
 * cast.
 */
#include "client/mvc/modules/task/view/taskAwardView.h"

#include "client/screen.h"
#include "client/widgets/reward_slots.h"

namespace kiv {
namespace {

constexpr std::size_t maxRewards = 3;

struct Shine {
    std::string_view sheet;
    int lastFrame;
};

// A plain item outside `item::resources` falls through to the last sheet, as does each type other
// than a partner piece.
Shine shineOf(const RewardLine& reward) {
    constexpr Shine res{"duang_ui_a_liuguang_2", 8};
    constexpr Shine fragment{"duang_ui_a_liuguang_1", 8};
    constexpr Shine prop{"duang_ui_t_sq_1", 11};
    if (reward.itemType == ItemType::Plain && item::resources.contains(reward.itemId)) return res;
    return reward.itemType == ItemType::PartnerPiece ? fragment : prop;
}

class taskAwardView final : public Dialog {
public:
    taskAwardView(const RewardLines& rewards, std::function<void()> dismissed) : Dialog("GiftIcon2") {
        // The popup has room for one to three rewards; any other count leaves it empty.
        if (!rewards.empty() && rewards.size() <= maxRewards) {
            auto reward = rewards.begin();
            // The iterator moves on once per slot with no check of its end, so `showRewardLines`
            // must give at most one slot per reward, in the rewards' order.
            for (const int slot : showRewardLines(*this, rewards, {.iconZ = 0})) addShine(slot, shineOf(*reward++));
        }
        onTapAnywhere([this, dismissed = std::move(dismissed)] {
            dismissAtOnce();
            dismissed();
        });
    }

    /// The length in seconds of one of its timelines.
    double getAnimationDuration(std::string_view name) const { return timelineLength(name); }

private:
    void addShine(int slot, Shine shine) {
        // Slot 2 has its shine in `nodeAnim22`.
        Node& holder = node(format("nodeAnim%d%d", slot, slot));
        holder.setZOrder(999);
        const std::string prefix = format("%s_", shine.sheet);
        Sprite& sprite = holder.emplace<Sprite>(prefix + "0.png");
        sprite.setAdditive(true);
        loopCacheAnimation(sprite, prefix, shine.lastFrame, 1.0 / 12);
    }
};

}  // namespace

NodePtr createTaskAwardView(const RewardLines& rewards, std::function<void()> dismissed) {
    return makeNode<taskAwardView>(rewards, std::move(dismissed));
}

double getAnimationDuration(const Node& awardView, std::string_view name) {
    const auto* view = dynamic_cast<const taskAwardView*>(&awardView);
    // The pointer form of the cast gives null for another class instead of throwing.
    return view ? view->getAnimationDuration(name) : 0;
}

}  // namespace kiv
