// What each element and attribute of a layout means.

#include "engine/base/log.h"
#include "engine/layout/layout.h"
#include "engine/layout/layout_library.h"
#include "engine/layout/text_library.h"
#include "engine/render/art.h"
#include "engine/runtime.h"
#include "engine/ui/model.h"
#include "engine/ui/particles.h"

namespace kiv {
namespace {

using Body = Element::Body;
using Flow = Element::Flow;

/// A picture by the name that the layout gives it, found among the pictures of the client that makes each node, or a
/// box that the element draws itself: what is parsed from a layout holds no client's pictures.
struct Shown {
    std::string name;
    PicturePtr box;

    // A box counts although it has no name. With neither box nor name there is no picture, and
    // group() then makes no sprite.
    explicit operator bool() const { return box || !name.empty(); }
    PicturePtr get() const { return box ? box : runtime().art().picture(name); }
};

struct ShownLook {
    Shown picture;
    Color title;

    // Looks the picture up at the moment of the call, so it belongs in a setting that runs on a
    // made node, not in the parsing.
    Button::Look get() const { return {picture.get(), title}; }
};

// Turns one markup element, without its children, into an Element. The reader of its kind chooses
// the maker and the body, and most attributes become closures that are run later on a made node.
// An instance serves for one parse(), which moves the result out.
class ElementParser {
public:
    ElementParser(const Markup& markup, const Theme& theme) : markup_(markup), attributes_(markup, theme) {}

    Element parse() {
        using Reader = void (ElementParser::*)();
        // Row, Column and Grid share one reader, which asks for the kind again to tell them apart.
        // A kind that is not listed here is refused.
        static const std::map<std::string_view, Reader> kinds{
            {"Node", &ElementParser::group},      {"Row", &ElementParser::line},
            {"Column", &ElementParser::line},     {"Grid", &ElementParser::line},
            {"Slot", &ElementParser::slot},       {"Space", &ElementParser::space},
            {"Sprite", &ElementParser::sprite},   {"Label", &ElementParser::label},
            {"Button", &ElementParser::button},   {"TapArea", &ElementParser::tapArea},
            {"Bar", &ElementParser::bar},         {"Slider", &ElementParser::slider},
            {"EditBox", &ElementParser::editBox}, {"Scroll", &ElementParser::scroller<ScrollView>},
            {"List", &ElementParser::list},       {"Table", &ElementParser::scroller<TableView>},
            {"Clip", &ElementParser::clip},       {"Particles", &ElementParser::particles},
            {"Model", &ElementParser::model},     {"Include", &ElementParser::include}};
        const auto kind = kinds.find(markup_.kind);
        // The entry is used below without another check, so this relies on fail() not returning.
        if (kind == kinds.end()) markup_.fail(format("there is no element <%s>", markup_.kind));
        // Both come before the reader of the kind: space() looks at the width and height found
        // here, and label() at the outlets.
        identity();
        placement();
        (this->*kind->second)();
        // The settings common to all kinds are added after the kind's own. finish() has to wait
        // until the readers have asked for their attributes.
        look();
        attributes_.finish();
        return std::move(element_);
    }

private:
    template <class T, class... Args>
    void makes(Args... args) {
        // The arguments are captured by value, so the maker can run many times, long after the
        // parser is gone. A second call would replace the first maker.
        element_.make = [=] { return makeNode<T>(args...); };
    }

    /// If the attribute was given, hands it to each node that is made.
    template <class T = Node, class Value, class Setter>
    void set(const std::optional<Value>& value, Setter setter) {
        // A missing attribute adds no setting, so the node keeps its own default. The value is
        // copied into the closure. The cast to T is unchecked: T must be the type given to makes()
        // or a base of it.
        if (!value) return;
        element_.settings.push_back(
            [value = *value, setter](Node& node, Layout&) { std::invoke(setter, static_cast<T&>(node), value); });
    }

    // Reads "auto" as no length, "fill" (sizes only) as a share of what is left, "50%" as share
    // 0.5, and a plain number as points.
    std::optional<Length> lengthOf(std::string_view attribute, const std::string& text, bool isSize) {
        if (text == "auto") return std::nullopt;
        if (text == "fill" && isSize) return Length{1, 0, true};
        const bool share = text.ends_with('%');
        const auto number = parseNumber(std::string_view(text).substr(0, text.size() - share));
        // The number is read right after this, so reject() must not return.
        if (!number) attributes_.reject(attribute);
        const auto value = static_cast<float>(*number);
        // A negative size is measured back from the parent: "-20" becomes share 1 and points -20,
        // which is 280 in a parent of 300. For x and y, "-20" is simply 20 points in the negative
        // direction.
        return share ? Length{value / 100} : Length{isSize && value < 0 ? 1.0f : 0.0f, value};
    }

    // A single number serves for both halves, so "2" gives (2, 2).
    std::optional<Vec2> pair(std::string_view attribute) {
        const std::vector<float> values = attributes_.numbers(attribute);
        return values.empty() ? std::nullopt : std::optional(Vec2(values.front(), values.back()));
    }

    Shown picture(std::string_view attribute) { return {attributes_.text(attribute).value_or(""), nullptr}; }

    /// The picture, or the box that the element describes itself.
    Shown background() {
        const std::vector<Color> fill = attributes_.colors("fill");
        const auto edge = attributes_.color("edge");
        BoxStyle box{.edge = edge.value_or(Color{0, 0, 0, 0}),
                     .edgeWidth = attributes_.number("edgeWidth").value_or(1),
                     .radius = attributes_.number("radius").value_or(0)};
        // With one colour, top and bottom are the same; with two, the first is the top and the
        // last the bottom.
        if (!fill.empty()) box.top = fill.front(), box.bottom = fill.back();
        // An edge alone is enough for a box, whose missing fill then stays as BoxStyle has it.
        // With neither fill nor edge, or when own() reports a picture, the name is used instead.
        if (attributes_.own("picture") || (fill.empty() && !edge)) return picture("picture");
        return {"", boxPicture(box)};
    }

    void identity() {
        // One node can fill several outlets, with their names parted by "|".
        element_.outlets = wordsOf(attributes_.text("outlet").value_or(""), "|");
        element_.name = attributes_.text("name").value_or("");
        element_.tag = static_cast<int>(attributes_.number("tag").value_or(noTag));
        element_.z = static_cast<int>(attributes_.number("z").value_or(0));
        if (const auto mask = attributes_.number("camera")) element_.cameraMask = static_cast<unsigned>(*mask);
    }

    void placement() {
        // One word sets both sides: "fill" is the same as "fill fill".
        if (const auto sides = wordsOf(attributes_.text("size").value_or("")); !sides.empty()) {
            element_.width = lengthOf("size", sides.front(), true);
            element_.height = lengthOf("size", sides.back(), true);
        }
        // Read after `size`, so these win: size="100 40" with width="auto" leaves the width unset
        // and the height at 40.
        for (const auto& [name, field] : {std::pair("width", &Element::width), std::pair("height", &Element::height),
                                          std::pair("x", &Element::x), std::pair("y", &Element::y)}) {
            // The second character tells sizes from places: it is the terminating zero for the
            // one-letter names "x" and "y", so "fill" and the negative sizes work for width and
            // height only.
            if (const auto text = attributes_.text(name)) element_.*field = lengthOf(name, *text, name[1] != 0);
        }
        const auto side = attributes_.choice<int>(
            "at", {"bottom-left", "bottom", "bottom-right", "left", "center", "right", "top-left", "top", "top-right"});
        // The order of the list above matters, as the index is split into column and row. "top" is
        // 7, so column 1 and row 2, which halved is (0.5, 1): the middle of the upper edge.
        if (side) element_.at = Vec2(*side % 3, *side / 3) * 0.5f;
        element_.anchor = pair("anchor");
        element_.inset = attributes_.number("inset").value_or(0);
        element_.collapses = attributes_.flag("collapse").value_or(false);
    }

    void look() {
        set(attributes_.flag("visible"), &Node::setVisible);
        set(attributes_.flag("cascade"), &Node::setCascadeOpacity);
        set(attributes_.flag("grey"), &Node::setGrey);
        set(attributes_.color("color"), [](Node& node, Color color) {
            // The colour's alpha becomes the node's opacity. The `opacity` attribute adds its
            // setting after this one, so it has the last word when settings run in order.
            node.setColor(color);
            node.setOpacity(color.a);
        });
        set(attributes_.number("opacity"),
            [](Node& node, float opacity) { node.setOpacity(static_cast<int>(opacity)); });
        set(attributes_.number("globalZ"), &Node::setGlobalZ);
        set(attributes_.number("rotation"), &Node::setRotation);
        set(attributes_.number("depth"), [](Node& node, float z) { node.setPosition3D({0, 0, z}); });
        set(pair("scale"), [](Node& node, Vec2 scale) {
            scale.x == scale.y ? node.setScale(scale.x) : node.setScale(scale.x, scale.y);
        });
        // Unlike `scale`, this takes no shorthand: anything but three numbers is rejected.
        if (const auto turn = attributes_.numbers("rotation3D"); !turn.empty()) {
            if (turn.size() != 3) attributes_.reject("rotation3D");
            set(std::optional(Vec3{turn[0], turn[1], turn[2]}), &Node::setRotation3D);
        }
    }

    void showPicture(Shown shown) {
        // Wrapped in an optional so that the setting is added even if no picture was named. The
        // name is resolved each time the setting runs, not here.
        set<Sprite>(std::optional(std::move(shown)),
                    [](Sprite& sprite, const Shown& own) { sprite.setPicture(own.get()); });
        set<Sprite>(attributes_.flag("additive"), &Sprite::setAdditive);
        set<Sprite>(attributes_.flag("bleed"), &Sprite::setBleed);
    }

    void group() {
        // Only an element with something to draw becomes a sprite. Otherwise no maker is set here,
        // and `make` stays empty.
        if (Shown behind = background()) {
            makes<Sprite>();
            showPicture(std::move(behind));
        }
    }

    void line() {
        group();
        // group() has already chosen the node, so a row with a fill or a picture is a sprite that
        // also lays out its children.
        element_.flow = markup_.kind == "Row" ? Flow::Row : markup_.kind == "Column" ? Flow::Column : Flow::Grid;
        element_.fillsColumn = true;
        // Inside a row, a column or grid without a width takes a part of the room left over, while
        // a nested row keeps the width of its content.
        element_.fillsRow = element_.flow != Flow::Row;
        element_.gap = attributes_.number("gap").value_or(0);
        // At least one column, because settleGrid() divides by this number.
        element_.columns = std::max(1, static_cast<int>(attributes_.number("columns").value_or(1)));
        element_.align =
            attributes_.choice<Element::Side>("align", {"start", "center", "end"}).value_or(element_.align);
        element_.justify = attributes_.choice<Element::Side>("justify", {"start", "center", "end", "between"})
                               .value_or(element_.justify);
        if (const auto pad = attributes_.numbers("padding"); !pad.empty()) {
            if (pad.size() == 3 || pad.size() > 4) attributes_.reject("padding");
            // The order is top, right, bottom, left, and the remainder repeats short lists: "4 8"
            // gives 4 above and below and 8 at the sides. Three numbers would pair the sides
            // wrongly, hence the rejection above.
            element_.padding = {pad[0], pad[1 % pad.size()], pad[2 % pad.size()], pad[3 % pad.size()]};
        }
    }

    void slot() { element_.body = Body::Point; }

    void space() {
        // Without a size it takes the spare room in whichever direction its parent runs, so it
        // works in a row and in a column. Giving either side turns this off for both.
        if (!element_.width && !element_.height) element_.width = element_.height = Length{1, 0, true};
    }

    void sprite() {
        makes<Sprite>();
        showPicture(background());
    }

    // The colour's attribute is a parameter because buttons and edit boxes use `textColor`: on
    // them `color` is left to look(), which applies it to the node itself.
    TextStyle textStyle(std::string_view colorAttribute, bool bold) {
        TextStyle style{.size = attributes_.number("font").value_or(11),
                        .bold = attributes_.flag("bold").value_or(bold),
                        .color = attributes_.color(colorAttribute).value_or(Color{}),
                        .underline = attributes_.flag("underline").value_or(false),
                        .outline = attributes_.number("outline").value_or(0),
                        .outlineColor = attributes_.color("outlineColor").value_or(rgb(0))};
        // "true", or the shadow's offset: "0.45 -0.5".
        const std::string shadow = attributes_.text("shadow").value_or("false");
        style.shadow = shadow != "false";
        // The same attribute is read a second time, as numbers, once it is known to be neither
        // "true" nor "false".
        if (style.shadow && shadow != "true") style.shadowOffset = pair("shadow").value_or(style.shadowOffset);
        style.shadowColor = attributes_.color("shadowColor").value_or(style.shadowColor);
        return style;
    }

    void label() {
        makes<Label>();
        const auto text = attributes_.text("text");
        element_.body = Body::Text;
        element_.fillsColumn = true;
        // A label whose words may come later, having no text or having an outlet, takes spare
        // width in a row. One with fixed words and no outlet stays as wide as they are.
        element_.fillsRow = !text || !element_.outlets.empty();
        // "auto" becomes 0, which stands for as many lines as the text needs.
        element_.lines =
            attributes_.text("lines") == "auto" ? 0 : static_cast<int>(attributes_.number("lines").value_or(1));
        set<Label>(std::optional(textStyle("color", false)), &Label::setStyle);
        set<Label>(attributes_.choice<Align>("align", {"left", "center", "right"}), &Label::setAlign);
        set<Label>(attributes_.flag("top"), &Label::setTopAligned);
        set<Label>(attributes_.flag("truncate"), &Label::setMayTruncate);
        // The words are resolved when the setting runs, so the blueprint keeps what the layout
        // wrote and not its resolved text.
        set<Label>(text, [](Label& own, const std::string& words) { own.setText(resolveText(words)); });
    }

    template <class T>
    void control() {
        makes<T>();
        set<Control>(attributes_.flag("enabled"), &Control::setEnabled);
    }

    void button() {
        control<Button>();
        element_.fillsColumn = element_.fillsRow = true;
        element_.titleOutlet = attributes_.text("titleOutlet").value_or("");
        const TextStyle style = textStyle("textColor", true);
        // Doubles as the source for the other two looks: they borrow its picture and its title
        // colour for what they do not name.
        const ShownLook normal{background(), style.color};
        const auto look = [&](std::string_view pictureName, std::string_view colorName) {
            const auto color = attributes_.color(colorName);
            Shown own = picture(pictureName);
            // A state that gives only a colour keeps the normal picture and changes just the
            // title. A state that gives neither keeps the normal title colour, and its picture
            // stays unnamed.
            return ShownLook{own || !color ? own : normal.picture, color.value_or(style.color)};
        };
        showPicture(normal.picture);
        auto text = attributes_.text("text");
        // The caption's style is set only together with a text, so a button whose caption is
        // filled through its outlet is given a text here too.
        if (!text && !element_.titleOutlet.empty()) text = "";
        set<Button>(text, [style](Button& own, const std::string& words) {
            own.title().setStyle(style);
            own.setTitle(resolveText(words));
        });
        set<Button>(attributes_.flag("selected"), &Button::setSelected);
        // The three looks go over in one call, so the other two travel in the capture while the
        // normal one is the value.
        set<Button>(
            std::optional(normal),
            [selected = look("selectedPicture", "selectedColor"), disabled = look("disabledPicture", "disabledColor")](
                Button& own, const ShownLook& plain) { own.setLooks(plain.get(), selected.get(), disabled.get()); });
        set<Button>(attributes_.text("sound"), &Button::setDownSound);
        if (const auto press = attributes_.text("press")) {
            // Added by hand and not through set(), because connecting needs the Layout, which the
            // setters of set() are not given.
            element_.settings.push_back(
                [name = *press](Node& node, Layout& layout) { layout.connect(static_cast<Button&>(node), name); });
        }
    }

    void tapArea() {
        control<TapArea>();
        showPicture(background());
        // `swallows` is a field and not a setter, hence the lambda.
        set<TapArea>(attributes_.flag("swallow"), [](TapArea& area, bool swallows) { area.swallows = swallows; });
        if (const auto press = attributes_.text("press")) {
            element_.settings.push_back(
                [name = *press](Node& node, Layout& layout) { layout.connect(static_cast<TapArea&>(node), name); });
        }
    }

    void bar() {
        makes<ProgressBar>();
        element_.fillsColumn = element_.fillsRow = true;
        showPicture(background());
        set<ProgressBar>(std::optional(picture("track")),
                         [](ProgressBar& bar, const Shown& track) { bar.setTrack(track.get()); });
        set<ProgressBar>(attributes_.number("percent"), &ProgressBar::setPercent);
        set<ProgressBar>(attributes_.choice<ProgressBar::From>("from", {"left", "bottom"}), &ProgressBar::setFrom);
    }

    void slider() {
        control<Slider>();
        element_.fillsColumn = element_.fillsRow = true;
        showPicture(background());
        // setParts() takes both pictures at once, so the thumb is captured beside the fill.
        set<Slider>(std::optional(picture("fillPicture")), [thumb = picture("thumb")](Slider& own, const Shown& fill) {
            own.setParts(fill.get(), thumb.get());
        });
        set<Slider>(attributes_.number("value"), &Slider::setValue);
    }

    void editBox() {
        control<EditBox>();
        element_.fillsColumn = element_.fillsRow = true;
        showPicture(background());
        // There is no attribute for the placeholder's colour. It is mixed from the text's colour,
        // so it changes along with `textColor`.
        set<EditBox>(std::optional(textStyle("textColor", false)), [](EditBox& box, const TextStyle& style) {
            box.setTextStyle(style, mix(style.color, rgb(0x2c3570), 0.6f));
        });
        set<EditBox>(attributes_.text("placeholder"),
                     [](EditBox& box, const std::string& text) { box.setPlaceholder(resolveText(text)); });
        set<EditBox>(attributes_.number("maxLength"),
                     [](EditBox& box, float most) { box.setMaxLength(static_cast<int>(most)); });
    }

    // T must derive from ScrollView, here for the settings and later for settleScroller(), which
    // casts by the body alone. The view is made without a size and gets it when the layout is
    // settled.
    template <class T>
    void scroller() {
        makes<T>(Size(), attributes_.choice<Direction>("direction", {"vertical", "horizontal", "both"})
                             .value_or(Direction::Vertical));
        element_.body = Body::Scroller;
        element_.fillsColumn = element_.fillsRow = true;
        set<ScrollView>(attributes_.flag("bounce"), &ScrollView::setBounce);
        set<ScrollView>(attributes_.flag("swallow"), &ScrollView::setSwallows);
    }

    void list() {
        scroller<ListView>();
        set<ListView>(attributes_.number("gap"), &ListView::setGap);
    }

    void clip() { makes<Clip>(); }

    void particles() {
        // The picture's name goes to the constructor, so `fill`, `edge` and showPicture() play no
        // part here.
        makes<Particles>(attributes_.text("picture").value_or(""));
        element_.body = Body::Point;
    }

    void model() {
        element_.body = Body::Point;
        // Not done through makes(), because the figure can be missing. That shows when the node is
        // made, not while parsing, so the markup's origin is kept for the message. Frames 0 to 59
        // then repeat without end.
        element_.make = [figure = attributes_.text("figure").value_or(""), origin = markup_.origin]() -> NodePtr {
            auto made = Model::create(figure);
            if (!made) throw Error(format("%s: there is no figure \"%s\"", origin, figure));
            made->run(act::forever(act::playFrames(0, 59)));
            return made;
        };
    }

    // The node is a whole layout with a size of its own, and Body::Own keeps settle() from
    // resizing it. Its name is also stored in the element, so an include can be recognised without
    // making the node.
    void include() {
        element_.included = attributes_.text("layout").value_or("");
        makes<Layout>(element_.included);
        element_.body = Body::Own;
    }

    // Only a reference, so the markup must outlive the parser; parseElement() uses the parser as a
    // temporary.
    const Markup& markup_;
    Attributes attributes_;
    Element element_;
};

}  // namespace

// Parses a whole tree, children in their written order, which is also the order in which rows,
// columns and grids place them.
Element parseElement(const Markup& markup, const Theme& theme) {
    Element element = ElementParser(markup, theme).parse();
    for (const Markup& child : markup.children) {
        // A timeline is no element, and the parser would refuse it as an unknown kind.
        if (child.kind != "Timeline") element.children.push_back(parseElement(child, theme));
    }
    return element;
}

}  // namespace kiv
