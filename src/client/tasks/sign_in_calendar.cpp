/*
 * Draws a page of thirty sign-in days and their rewards in two forms that share one base class.
 * The base constructor picks the page, sets the running line and fills the grid from kivDocInfo.
 * The viewing form closes on a tap. The receiving form sends a request, waits for
 * getWeekRewardSucc, redraws the day's cell and then adds the reward view, whose touch ends the
 * form.
 */
#include "client/mvc/modules/gift/gift.h"
#include "client/screen.h"
#include "client/tasks/tasks.h"
#include "client/widgets/icons.h"
#include "client/widgets/rich_text.h"
#include "client/widgets/running_line.h"

namespace kiv {
namespace {

constexpr int daysPerPage = 30;
constexpr int columns = 5;
constexpr Vec2 cellStep{51, -58};
/// The grid stands this far from where its layout puts it.
constexpr Vec2 gridShift{-1, -5};
constexpr float lineStartX = 160;
constexpr float lineY = 1.5f;
constexpr int lineZ = 1;
constexpr int lineCapZ = 2;
constexpr int viewFormZ = 99;
constexpr int yellow = 6;
constexpr float iconScale = 0.6f;

// The values index the timelines in createWeeklyLoginItem as value - 1, so Today (2) plays
// "light". Change the two lists together.
enum class SignInCellState { Future = 1, Today = 2, Received = 3, JustReceived = 4 };

NodePtr createWeeklyLoginItem(SignInCellState state, int day) {
    constexpr std::array timelines{"normal", "light", "received", "receive"};
    auto cell = makeNode<Layout>("WeeklyLoginItem");
    const Pair reward = kivDocInfo->GetWeeklyLoginItemInfo(day);
    cell->node("itemIcon")
        .add(CreateDropIcon(descriptorOf(reward.x),
                            {.count = std::to_string(reward.y), .touchable = false, .drawnAt = iconScale}));
    cell->node("itemIcon").setScale(iconScale);

    Label& name = cell->label("itemName");
    name.setText(itemOrEquipName(reward.x));
    // Pages start at day 1, 31, 61 and so on, so multiples of 5 fall in the last column: day 35
    // ends the first row of its page.
    if (day % columns == 0) name.setColor(*g_colorType(yellow));
    cell->play(timelines[raw(state) - 1]);
    return cell;
}

/// The thirty days around `dayShown`, with their rewards.
class Calendar : public Dialog {
protected:
    // Integer division finds the page: day 30 gives 29 / 30 * 30 + 1 = 1, while day 31 gives 31
    // and a page that runs to day 60.
    Calendar(int dayShown, int today)
        : Dialog("WeeklyLogin"), firstDay_((dayShown - 1) / daysPerPage * daysPerPage + 1) {
        const int lastDay = firstDay_ + daysPerPage - 1;
        const std::string prize = kivDocInfo->GetItemName(kivDocInfo->GetWeeklyLoginItemInfo(lastDay).x);
        Node& line = node("nodeTips").add(createRichText(format(language(5645), prize)), lineZ);
        line.setY(lineY);
        runLine(line, lineStartX, canvasSize.width);
        for (const char* cap : {"spNoticeBg1", "spNoticeBg2"}) node(cap).setZOrder(lineCapZ);

        Node& grid = node("nodeItems");
        grid.setPosition(grid.position() + gridShift);

        const int received = kivDocInfo->GetWeeklyLoginDays();
        for (int day = firstDay_; day <= lastDay; ++day) {
            using enum SignInCellState;
            // Received is tested first, so a day already received cannot show as Today.
            showDay(day, day <= received ? Received : day == today ? Today : Future);
        }
    }

    // The day is also the cell's tag, so a second call replaces the old cell instead of stacking
    // another on it. On the page from 31, day 37 has place 6: column 1, row 1, position (51, -58).
    void showDay(int day, SignInCellState state) {
        Node& grid = node("nodeItems");
        grid.removeChildByTag(day);
        const int place = day - firstDay_;
        const Vec2 position{static_cast<float>(place % columns) * cellStep.x,
                            static_cast<float>(place / columns) * cellStep.y};
        grid.add(createWeeklyLoginItem(state, day), 0, day).setPosition(position);
    }

private:
    int firstDay_;
};

/// Only to look at.
class ViewForm final : public Calendar {
public:
    // Days start at 1, so a today of 0 matches no cell and none is lit as receivable.
    ViewForm() : Calendar(std::max(1, kivDocInfo->GetWeeklyLoginDays()), 0) {
        node("sp_received").show();
        node("btnReceive").hide();
        node("sp_title").hide();
        reflow();
        onTapAnywhere([this] { dismissAtOnce(); });
    }
};

/// Closes only once today's reward has been received and shown.
class ClaimForm final : public Calendar {
public:
    explicit ClaimForm(int today) : Calendar(today, today) {
        // The button carries the day that it receives.
        button("btnReceive").setTag(today);
        bind("pressedReceive", [] {
            playSound("UI_shengjijineng");
            // A second press before the answer would ask for the day's reward twice: the common guard holds it.
            kivSocket->SendWeeklyLoginReward();
        });
        listen(event::getWeekRewardSucc, [this] {
            const int day = button("btnReceive").tag();
            showDay(day, SignInCellState::JustReceived);
            // The wait of one second leaves the "receive" timeline in view before the reward view
            // is added over it.
            after(1, [this, day] { showReward(day); });
        });
    }

private:
    // The view claims a touch wherever it lands. When the touch ends, closeWeekLogin goes out
    // before the form dismisses itself.
    void showReward(int day) {
        Node& view = add(createGiftAwardView(GetItemInfoByItemInfo({kivDocInfo->GetWeeklyLoginItemInfo(day)})));
        view.onTouch({.began = [](const Touch&) { return Claim::Swallow; },
                      .ended =
                          [this](const Touch&) {
                              dispatch(event::closeWeekLogin);
                              dismissAtOnce();
                          }});
    }
};

}  // namespace

// The day to receive is the one after those received: with 30 received it is 31, which opens the
// second page.
NodePtr createWeeklyLoginLayer() { return makeNode<ClaimForm>(kivDocInfo->GetWeeklyLoginDays() + 1); }

void ShowWeeklyLoginLayer() { showDialog(makeNode<ViewForm>(), viewFormZ); }

}  // namespace kiv
