/*
 * Builds the short messages laid over the screen. Refusals, stage messages and notices pick up to
 * three text ids from a table by their code and write them into a layout; the first two kinds
 * remove themselves after a while. Floating texts take another path: they wait in a shared queue,
 * and a ticker shows them one at a time. Whatever is shown from here passes through `showCentred`,
 * while the create functions only hand the node to their caller.
 */
#include "client/widgets/toasts.h"

#include <deque>
#include <span>

#include "client/screen.h"

namespace kiv {
namespace {

/// The three lines of a toast, from the top. A 0 leaves the layout's own text.
struct ToastRow {
    // Compared with the raw value of the enum that the table serves. The tables reuse the same
    // numbers, so a code means something only together with its table.
    int code;
    std::array<LanguageId, 3> lines;
};

// clang-format off
constexpr ToastRow refusalRows[] = {
    {1, {5052, 5079, 5080}},    {2, {5052, 5076, 5056}},    {3, {5052, 5057, 5058}},    {4, {5052, 5059, 5060}},
    {5, {5052, 5076, 5061}},    {6, {5052, 5057, 5062}},    {7, {5052, 5059, 5063}},    {8, {5052, 5076, 5064}},
    {9, {5052, 5065, 5066}},    {10, {5052, 5067, 5068}},   {11, {5052, 5057, 5069}},   {12, {5070, 5071, 5072}},
    {13, {5052, 5073, 5074}},   {14, {5052, 5073, 5075}},   {15, {5052, 5076, 5100}},   {16, {5052, 5057, 5078}},
    {17, {5052, 5079, 5080}},   {18, {5052, 5081, 5082}},   {19, {5052, 5055, 5101}},   {20, {5102, 5071, 5103}},
    {21, {5104, 5071, 5157}},   {22, {5052, 5094, 5096}},   {23, {5052, 5059, 5098}},   {24, {5052, 5094, 5097}},
    {25, {5115, 5113, 5114}},   {26, {5052, 5122, 5118}},   {27, {5052, 5122, 5119}},   {28, {5052, 5122, 5120}},
    {29, {5129, 5071, 5130}},   {30, {5127, 5071, 5128}},   {31, {5121, 5133, 5134}},   {32, {5135, 5136, 5137}},
    {33, {5121, 5122, 5138}},   {34, {5121, 5144, 5145}},   {35, {5121, 5141, 5142}},   {36, {5052, 5141, 5222}},
    {37, {5052, 5141, 5146}},   {38, {5152, 5071, 5150}},   {39, {5153, 5071, 5151}},   {40, {5121, 5155, 5156}},
    {41, {5052, 5154, 5146}},   {42, {5052, 5158, 5159}},   {43, {5052, 5158, 5160}},   {44, {5052, 5158, 5161}},
    {45, {5052, 5163, 5175}},   {46, {5052, 5163, 5176}},   {47, {5180, 5181, 5182}},   {48, {5164, 5181, 5168}},
    {49, {5162, 5181, 5179}},   {50, {5052, 5055, 5184}},   {51, {5166, 5181, 5170}},   {52, {5188, 5071, 5105}},
    {53, {5189, 5071, 5186}},   {54, {5052, 5065, 5203}},   {55, {5210, 5071, 5723}},   {56, {5052, 5065, 5211}},
    {57, {5052, 5158, 5206}},   {58, {5052, 5207, 5061}},   {59, {5052, 5207, 5218}},   {60, {5052, 5207, 5064}},
    {61, {5052, 5208, 5062}},   {62, {5052, 5208, 5058}},   {63, {5052, 5208, 5069}},   {64, {5208, 5181, 5219}},
    {65, {5207, 5181, 5219}},   {66, {5052, 5209, 5069}},   {67, {5052, 5209, 5184}},   {68, {5052, 5209, 5101}},
    {69, {5209, 5181, 5219}},   {70, {5052, 5223, 5184}},   {71, {5052, 5223, 5224}},   {72, {5052, 5223, 5219}},
    {73, {5052, 5158, 5143}},   {74, {5052, 5491, 5492}},   {75, {5052, 5158, 5496}},   {76, {5084, 5071, 5497}},
    {77, {5052, 5420, 5579}},   {78, {5052, 21027, 21026}}, {79, {5052, 5065, 5636}},   {80, {5052, 5065, 5637}},
    {81, {5652, 5071, 5653}},   {82, {5084, 5071, 5657}},   {83, {5084, 5071, 5657}},   {84, {5052, 5158, 5661}},
    {85, {5052, 5055, 5686}},   {86, {5052, 5094, 5686}},   {87, {5052, 5081, 5686}},   {88, {5052, 5057, 5690}},
    {89, {5052, 5858, 5859}},   {90, {5190, 5158, 5862}},   {101, {5165, 5181, 5178}},  {102, {5164, 5181, 5173}},
    {103, {5166, 5181, 5185}},  {104, {5205, 5181, 5204}},  {105, {5052, 5122, 5555}},  {106, {5052, 5122, 5556}},
    {107, {5121, 5566, 5574}},
};

// Most rows begin with 0 and so keep the layout's first line: code 2 replaces only the second and
// third.
constexpr ToastRow stageRows[] = {
    {1, {5202, 0, 0}},          {2, {0, 5228, 5193}},       {3, {0, 5228, 5194}},       {4, {0, 5228, 5195}},
    {5, {0, 5228, 5196}},       {6, {0, 5228, 5197}},       {7, {0, 5228, 5198}},       {8, {0, 5228, 5199}},
    {9, {0, 5228, 5200}},       {10, {0, 21074, 21047}},    {11, {0, 21074, 21048}},    {12, {0, 21075, 21060}},
    {13, {0, 21076, 21056}},    {14, {0, 5071, 21097}},     {15, {5003, 5158, 5709}},   {16, {5003, 5158, 5708}},
    {17, {0, 21076, 5771}},     {18, {0, 5870, 5868}},      {19, {0, 5871, 5869}},      {20, {0, 5871, 5872}},
};

// Serves the notices made by `createGeneralCompleted`, whose enum has its own numbering.
constexpr ToastRow noticeRows[] = {
    {1, {5052, 5076, 5061}},    {2, {5052, 5057, 5062}},    {3, {5052, 5141, 5146}},    {4, {5052, 5154, 5146}},
};
// clang-format on

constexpr double toastSeconds = 2;
constexpr int moduleToastZ = 99999;

// Fills a layout with the row for `code`. An unknown code is no error: no row matches, and the
// layout keeps its own three texts.
std::unique_ptr<Layout> threeLines(std::string_view layout, std::string_view timeline, std::span<const ToastRow> rows,
                                   int code) {
    auto box = makeNode<Layout>(layout);
    box->play(timeline);
    // Searched by code and not indexed, because the numbers have gaps; the refusals jump from 90
    // to 101.
    for (const ToastRow& row : rows) {
        if (row.code != code) continue;
        for (std::size_t line = 0; line < row.lines.size(); ++line) {
            // Array places count from 0 and the outlets from 1, so `lines[0]` goes to
            // `labelText1`.
            if (row.lines[line] != 0) box->label(format("labelText%d", line + 1)).setText(language(row.lines[line]));
        }
    }
    // Comes after the texts, since their new sizes decide the arrangement.
    box->reflow();
    return box;
}

// Adds the lifetime: the box removes itself after two seconds. `createGeneralCompleted` calls
// `threeLines` directly, so its box has no such timer.
std::unique_ptr<Layout> toast(std::span<const ToastRow> rows, int code) {
    auto box = threeLines("GeneralNoCompleted", "NoSweep", rows, code);
    box->run(act::sequence({act::delay(toastSeconds), act::removeSelf()}));
    return box;
}

/// Lets the queued lines rise one by one, so that none covers another.
class FloatingTexts {
public:
    // Only queues the text; it appears on a later tick of `ticker_`.
    void add(std::string text) { waiting_.push_back(std::move(text)); }

private:
    static constexpr double interval = 0.3;
    static constexpr double riseSeconds = 1;
    // A line climbs 50 in one second, so it is about 15 higher when the next one starts 0.3
    // seconds later.
    static constexpr Vec2 rise{0, 50};
    static constexpr int zOrder = 99999999;
    static constexpr float widest = 280;

    void showNext() {
        // While no scene is running the texts stay queued, and none is lost.
        if (waiting_.empty() || !director().runningScene()) return;
        auto line = makeNode<Layout>("GeneralTextTips");
        Label& label = line->label("lblTips");
        label.setText(waiting_.front());
        waiting_.pop_front();
        if (label.size().width > widest) label.setSize({widest, 0});
        // Measured after the label has its final size, so that the plate fits a narrowed text too.
        // A label of 200 by 20 gets a plate of 224 by 24.
        line->node("plate").setSize({label.size().width + 24, label.size().height + 4});
        line->setAnchor({0.5f, 0.5f});
        line->run(act::sequence({act::moveBy(riseSeconds, rise), act::removeSelf()}));
        // Comes last because it gives the line away; `line` is empty afterwards.
        showCentred(std::move(line), zOrder);
    }

    std::deque<std::string> waiting_;
    // Declared after `waiting_`, so it is created later and destroyed earlier. In the other order
    // the callback could outlive the queue that it reads.
    ScopedTicket ticker_ = director().every(interval, [this] { showNext(); });
};

}  // namespace

NodePtr createGeneralNoCompleted(NoCompletedCode code, int argument) {
    auto box = toast(refusalRows, raw(code));
    // Only this code uses `argument`, which is appended to the third line: a text ending in "power
    // " with 1200 ends in "power 1200". The box was already arranged in `threeLines`, so the
    // longer line needs a second `reflow`.
    if (code == NoCompletedCode::BelowMinimumPower) {
        Label& reason = box->label("labelText3");
        reason.setText(format("%s%d", reason.text(), argument));
        box->reflow();
    }
    return box;
}

NodePtr createGeneralNoCompletedForStage(StageNoCompletedCode code) { return toast(stageRows, raw(code)); }

void createGeneralNoCompleted2(NoCompletedCode code) { showCentred(createGeneralNoCompleted(code), moduleToastZ); }

NodePtr createGeneralCompleted(FixedNoticeKind kind) {
    return threeLines("GeneralCompleted", "NoStr", noticeRows, raw(kind));
}

// Sets the position before ownership passes on. The returned reference is to the node as shown,
// which the caller does not own.
Node& showCentred(NodePtr node, int zOrder) {
    node->setPosition(canvasCenter);
    return showDialog(std::move(node), zOrder);
}

void showStageToast(StageNoCompletedCode code, int zOrder) {
    // A `zOrder` of 0 stands for the usual dialog layer, so a real order of 0 cannot be asked for.
    showCentred(createGeneralNoCompletedForStage(code), zOrder == 0 ? DlgLayerZ : zOrder);
}

// Callers share one queue, so texts from different screens also rise in the order in which they
// were added.
void createGeneralTextTips(std::string text) { shared<FloatingTexts>().add(std::move(text)); }

}  // namespace kiv
