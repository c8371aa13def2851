/*
 * Builds small marks from layouts: count and dot badges, the unlock badge, the comparison arrow
 * and the mail box. setBadge() and the mail box both go through CreateIconNew(), and the mail box
 * also listens for mail changes and redraws itself from GiftNum().
 */
#include "client/widgets/badges.h"

#include "client/mvc/modules/gift/gift.h"
#include "client/screen.h"

namespace kiv {
namespace {

class MailBoxIcon final : public Layout {
public:
    MailBoxIcon(std::string_view timeline, std::optional<int> count) : Layout("IconBox") {
        LayoutRunAnimate(*this, timeline);
        if (timeline == "jitter" && count) showCount(*count);
        listen(event::mail1Changed, [this] { refresh(); });
    }

private:
    // Marks the count badge so that refresh() can take the old one away before adding another;
    // otherwise badges would pile up in the holder.
    static constexpr int countTag = 1233333;

    void showCount(int count) {
        node("nodeIconTips").add(CreateIconNew(BadgeKind::Number, std::to_string(count)), 0, countTag);
    }

    void refresh() {
        node("nodeIconTips").removeChildByTag(countTag);
        const int unread = GiftNum();
        printH(format("giftModelClass.GiftNum() =%d", unread));
        printH(format("IconBox giftnum =%d", unread));
        play(unread > 0 ? "jitter" : "normal");
        if (unread > 0) showCount(unread);
    }
};

}  // namespace

NodePtr CreateIconNew(BadgeKind kind, const std::string& text) {
    auto badge = makeNode<Layout>("IconNew");
    if (kind == BadgeKind::New) badge->play("new");
    if (kind == BadgeKind::RedDot) badge->play("RedDot");
    if (kind == BadgeKind::Number) {
        badge->play("number");
        Label& number = badge->label("lblNum");
        if (!text.empty()) number.setText(text);
        Node& pill = badge->node("pill");
        // The pill grows with the number but does not shrink below its layout width: with a pill
        // of 20, a number 18 wide gives 26, and one 9 wide leaves 20. The text must be set first,
        // as its width is read here.
        pill.setSize({std::max(pill.size().width, number.size().width + 8), pill.size().height});
    }
    return badge;
}

void setBadge(Node& holder, bool due, BadgeKind kind, const std::string& text) {
    holder.setVisible(due);
    // The badge takes over the holder's camera mask, so that the same cameras draw both.
    if (due) holder.setChild(CreateIconNew(kind, text)).setCameraMask(holder.cameraMask());
}

NodePtr CreateGeneralUnlock(LockState state) {
    auto badge = makeNode<Layout>("GeneralUnlock");
    badge->play(state == LockState::JustUnlocked ? "Unlock" : "normal");
    return badge;
}

NodePtr CreatCompareArrow(CompareVerdict verdict) {
    auto arrow = makeNode<Layout>("CompareArrow");
    if (verdict == CompareVerdict::Better) arrow->play("up");
    if (verdict == CompareVerdict::Worse) arrow->play("down");
    return arrow;
}

NodePtr CreateIconBox(std::string_view timeline, std::optional<int> count) {
    return makeNode<MailBoxIcon>(timeline, count);
}

}  // namespace kiv
