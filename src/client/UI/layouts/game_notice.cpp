/*
 * Builds the announcement dialog, or no node at all when the stored notice is not to be shown. The
 * constructor fills in the texts and lays out the scrolling body, whose thumb is then placed anew
 * in each frame from the view's offset. The tick has no field of its own: it is read from the
 * settings whenever it is drawn or toggled.
 */
#include "client/login/login.h"
#include "client/screen.h"
#include "client/widgets/rich_text.h"

namespace kiv {
namespace {

constexpr float textWidth = 210;
/// The thumb's lowest place lies the bar's height less this below its start.
constexpr float thumbShortfall = 15;

/// The announcement, with a box that keeps it from showing after later logins.
class GameNotice final : public Dialog {
public:
    GameNotice(const NoticeText& notice, bool showDaily) : Dialog("GameNotice") {
        label("LabelTitle").setText(notice.title);
        label("LabelAccept").setText(language(5727));
        fillText(notice.inGame);
        showTick();

        bind("pressedAccpet", [this] {
            playSound("UI_xuanzeguanka");
            // The setting holds the opposite of the tick, so storing the tick's present state
            // flips it: ticked means false is stored, and true is written.
            settings().set(noticeWantedKey, ticked());
            showTick();
        });
        bind("onClickBack", [this, showDaily] {
            if (showDaily) dispatch(event::dailyBonus);
            dismissAtOnce();
        });
    }

private:
    // A setting that was never stored counts as wanted, which leaves the box empty at first.
    static bool ticked() { return !settings().getBool(noticeWantedKey, true); }

    void showTick() {
        sprite("SpriteFrame").setPicture(ticked() ? "ic_map_invite_ask_check.png" : "ic_map_invite_ask_check_box.png");
    }

    void fillText(const std::string& markup) {
        ScrollView& view = scroll("nodeList");
        Node& text = view.container().add(createRichText(markup, textWidth));
        // A short text still gets content as high as the view, so that it hangs from the top edge.
        const float height = std::max(text.size().height, view.size().height);
        view.setContentSize({view.size().width, height});
        text.setAnchor({0.5, 1});
        text.setPosition({view.size().width / 2, height});
        view.scrollTo(Edge::Top);

        const bool scrolls = height > view.size().height;
        node("sprScroll").setVisible(scrolls);
        node("spPoint").setVisible(scrolls);
        followThumb(view, height);
    }

    /// The thumb keeps still for the first stretch of the text, then runs at the bar's own pace to its lowest place.
    void followThumb(const ScrollView& view, float ScrollViewHeight) {
        Node& thumb = node("spPoint");
        const float barHeight = node("sprScroll").size().height;
        // Read once, before the callback first moves the thumb; later positions are all measured
        // from here.
        const float start = thumb.position().y;
        const float lowest = start - (barHeight - thumbShortfall);
        everyFrame([&view, &thumb, start, lowest, barHeight, ScrollViewHeight] {
            const float y = view.offset().y;
            const float hidden = ScrollViewHeight - view.size().height;
            float place = lowest;
            if (y <= -ScrollViewHeight) {
                place = start;
            } else if (y < 0 && hidden > 0) {
                // The offset is `-hidden` at the top of the text and 0 at its end. With a bar of
                // 200, a start of 100 and 300 hidden, -300 gives 115, clamped to 100; -150 gives
                // 15; near 0 it reaches the lowest place, -85.
                place = start - barHeight * (1 - -y / hidden) + thumbShortfall;
            }
            thumb.setY(std::clamp(place, lowest, start));
        });
    }
};

}  // namespace

// Gives null when `checkShow` refuses, so the caller has to test the result.
NodePtr createGameNotice(bool showDaily) {
    const NoticeText notice = NoticeText::stored();
    return notice.checkShow() ? makeNode<GameNotice>(notice, showDaily) : nullptr;
}

}  // namespace kiv
