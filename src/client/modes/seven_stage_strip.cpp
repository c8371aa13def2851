/*
 * Lays out a gate's drops as a row of icons in a sideways scroll view and moves it by two arrows.
 * The constructor picks a table of figures by kind, places the icons and adds arrows only when
 * there are more drops than the view holds. From then on a callback on each frame reads the scroll
 * offset and switches the arrows, and the step functions obey the arrows' visibility. Offsets run
 * from 0 at the first drop down to the negative endOffset. The helpers at the end set a gate's
 * chest pictures and the visibility of the shared chest.
 */
#include "client/map/map.h"
#include "client/modes/seven_stages.h"
#include "client/screen.h"
#include "client/widgets/icons.h"

namespace kiv {
namespace {

struct StripFigures {
    float viewWidth;  ///< 0: the holder's width.
    // Content width is this times the number of drops plus contentMargin: 8 drops under the gates
    // give 30 * 8 + 30 = 270.
    float contentPerDrop;
    float contentMargin;
    float iconScale;
    float iconPitch;
    Vec2 firstIcon;  ///< The middle of the first icon.
    /// By the number of drops, 1 to 5: where the first icon stands, or where the view is moved to.
    std::array<float, 5> centring;
    // For no drops at all or for more than five.
    float centringOtherwise;
    // Decides what the centring moves. If true, the view is shifted and the icons start at
    // firstIcon.x; if false, the view stays at 0 and the icons start at the centring value, so
    // firstIcon.x is not read.
    bool movesView;
    // One drop more than this makes the strip scroll.
    int visibleDrops;
    // How far one press moves the row, and also what each drop out of view adds to endOffset.
    float step;
};

constexpr StripFigures battleFigures{.viewWidth = 0,
                                     .contentPerDrop = 30,
                                     .contentMargin = 30,
                                     .iconScale = 0.55f,
                                     .iconPitch = 33,
                                     .firstIcon = {0, 16},
                                     .centring = {90, 90, 70, 50, 30},
                                     .centringOtherwise = 20,
                                     .movesView = false,
                                     .visibleDrops = 6,
                                     .step = 35};

constexpr StripFigures chestFigures{.viewWidth = 200,
                                    .contentPerDrop = 40,
                                    .contentMargin = 0,
                                    .iconScale = 0.75f,
                                    .iconPitch = 40,
                                    .firstIcon = {20, 20},
                                    .centring = {70, 60, 40, 20, 3},
                                    .centringOtherwise = 0,
                                    .movesView = true,
                                    .visibleDrops = 5,
                                    .step = 40};

const StripFigures& figuresOf(DropStripKind kind) {
    return kind == DropStripKind::Battle ? battleFigures : chestFigures;
}

float centringFor(const StripFigures& figures, int drops) {
    // The range test keeps 0 drops from reading index -1. Three drops read index 2: 70 under the
    // gates, 40 in the chest lists.
    return drops >= 1 && drops <= 5 ? figures.centring[drops - 1] : figures.centringOtherwise;
}

}  // namespace

DropStrip::DropStrip(Layout& screen, Node& holder, CastleUid castle, DropStripKind kind)
    : screen_(screen), kind_(kind) {
    const StripFigures& figures = figuresOf(kind);
    const CastleUid gate = seven::gateOrFirst(castle);
    // A negative amount is taken as 0, which gives an empty strip without arrows.
    dropNumber_ = std::max(kivDocInfo->GetCastleDropAmount(gate), 0);

    holder.removeChildren();
    const Size view{figures.viewWidth > 0 ? figures.viewWidth : holder.size().width, holder.size().height};
    auto& strip = holder.emplace<ScrollView>(view, Direction::Horizontal);
    strip.setAnchor({0, 0});
    strip.setPosition({figures.movesView ? centringFor(figures, dropNumber_) : 0, 0});
    strip.setBounce(true);
    strip.setContentSize(
        {figures.contentPerDrop * static_cast<float>(dropNumber_) + figures.contentMargin, view.height});
    content_view = strip;

    // Three drops under the gates stand at 70, 103 and 136 in an unmoved view; in the chest lists
    // they stand at 20, 60 and 100 in a view moved to 40.
    const float margin = figures.movesView ? figures.firstIcon.x : centringFor(figures, dropNumber_);
    for (int i = 0; i < dropNumber_; ++i) {
        NodePtr icon = CreateDropIcon(kivDocInfo->GetCastleDropUid(gate, i), {.count = ""});
        // An icon stands around its own origin, so this is where its middle lies.
        icon->setScale(figures.iconScale);
        icon->setPosition({figures.iconPitch * static_cast<float>(i) + margin, figures.firstIcon.y});
        strip.container().add(std::move(icon));
    }

    Node& left = screen.node("nodeLeftArrow");
    Node& right = screen.node("nodeRightArrow");
    // Everything fits, so the arrows are cleared and no callback is installed. The step functions
    // test scrolls() as well, so presses on the bound arrows do nothing.
    if (!scrolls()) {
        strip.setScrollEnabled(false);
        left.removeChildren();
        right.removeChildren();
        return;
    }
    right.setChild(CreatMapCPDropArrow(ScrollArrow::Right));
    left.setChild(CreatMapCPDropArrow(ScrollArrow::Left));
    // The callback holds this object's address, so the strip must stay where it was built for as
    // long as the view runs; that is also why it can't be copied.
    strip.everyFrame([this] { followOffset(); });
}

bool DropStrip::scrolls() const { return dropNumber_ > figuresOf(kind_).visibleDrops; }

// Eight drops under the gates give -(8 - 6) * 35 = -70. With fewer drops than fit, the result is
// positive, so it marks an end only for a strip that scrolls.
float DropStrip::endOffset() const {
    const StripFigures& figures = figuresOf(kind_);
    return -static_cast<float>(dropNumber_ - figures.visibleDrops) * figures.step;
}

void DropStrip::followOffset() {
    const float x = content_view->offset().x;
    // The comparisons include offsets past either end, which the bounce allows. Between the ends
    // neither branch runs, and the arrows keep the state of the end last reached.
    if (x >= 0) {
        screen_.node("nodeRightArrow").show();
        screen_.node("nodeLeftArrow").hide();
    } else if (x <= endOffset()) {
        screen_.node("nodeRightArrow").hide();
        screen_.node("nodeLeftArrow").show();
    }
}

void DropStrip::stepLeft() {
    if (!content_view || !scrolls() || !screen_.node("nodeLeftArrow").visible()) return;
    // Capped at 0, so a step of 35 from -20 stops at the first drop rather than at 15.
    const float x = std::min(content_view->offset().x + figuresOf(kind_).step, 0.0f);
    content_view->setOffset({x, content_view->offset().y});
}

void DropStrip::stepRight() {
    if (!content_view || !scrolls() || !screen_.node("nodeRightArrow").visible()) return;
    // Held at the last drops: with an end of -70, a step from -50 gives -70 and not -85.
    const float x = std::max(content_view->offset().x - figuresOf(kind_).step, endOffset());
    content_view->setOffset({x, content_view->offset().y});
}

// A screen may use several callback names for one arrow, and all of them get the same step. The
// strip is captured by reference and has to outlive the bindings.
void bindStripArrows(Layout& screen, DropStrip& strip, std::initializer_list<std::string_view> left,
                     std::initializer_list<std::string_view> right) {
    for (const std::string_view callback : left) screen.bind(callback, [&strip] { strip.stepLeft(); });
    for (const std::string_view callback : right) screen.bind(callback, [&strip] { strip.stepRight(); });
}

void setGateChestPictures(Layout& screen, CastleUid castle) {
    // The id isn't checked here, so pass a gate: the number goes straight into the file names,
    // ic_map_bt_box_3.png for gate 3. The two pictures load separately, and one that fails leaves
    // its sprite as it was.
    const int gate = seven::gateOf(castle);
    const auto set = [&](std::string_view outlet, const std::string& frame) {
        if (kivDocInfo->LoadSpritePlist(frame)) screen.sprite(outlet).setPicture(frame);
    };
    set("BattleBox", format("ic_map_bt_box_%d.png", gate));
    set("BattleBoxName", format("ic_map_bt_txt_name%d.png", gate));
}

void showSevenStageChest(bool shown) {
    // Does nothing while no chest is held, so dialogs can call it without the seven-stage screen
    // being open.
    if (const auto& chest = shared<SevenStageChest>()) chest->setVisible(shown);
}

}  // namespace kiv
