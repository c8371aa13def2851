/*
 * Turns XML text into a tree of Markup, applies the theme to it and reads typed attributes from
 * the result. Markup::parse measures the document before copying it, and Theme::add gathers
 * definitions from such trees, refusing those that use themselves. Theme::expand then replaces
 * component uses by their bodies, and Attributes lays an element's own attributes over its styles.
 * Attributes remembers which names were asked for, so finish must come after all reads. Errors
 * carry the "file:line" stored in each element's origin.
 */
#include "engine/layout/markup.h"

#include <pugixml.hpp>

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/render/catalogue.h"

namespace kiv {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

/// Names places in one file as "file:line". Places asked for in order, as a walk of the document meets them, cost
/// only the text between them.
class Origins {
public:
    // Holds references only, so the file name and the text must outlive it.
    Origins(const std::string& file, const std::string& content) : file_(file), content_(content) {}

    std::string at(std::ptrdiff_t offset) {
        // pugixml gives a negative offset when it has none, which becomes the start of the file.
        offset = std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(content_));
        if (offset < counted_) counted_ = 0, line_ = 1;
        line_ += static_cast<int>(std::count(content_.begin() + counted_, content_.begin() + offset, '\n'));
        counted_ = offset;
        return format("%s:%d", file_, line_);
    }

private:
    const std::string& file_;
    const std::string& content_;
    std::ptrdiff_t counted_ = 0;
    int line_ = 1;
};

// Returns the node itself if it is an element, otherwise the next sibling that is one, skipping
// text and comments; null if there is none.
pugi::xml_node firstElement(pugi::xml_node node) {
    while (node && node.type() != pugi::node_element) node = node.next_sibling();
    return node;
}

/// Measured before anything is built from it, so that a file of any depth costs no more stack than a sound one.
void checkShape(pugi::xml_node root, Origins& origins) {
    // Walks without recursion: down to the first child, else on to a sibling, else up until an
    // ancestor has one. The root counts as depth 1.
    std::size_t depth = 1;
    std::size_t count = 0;
    for (pugi::xml_node node = root; node;) {
        const char* problem = depth > deepestMarkup     ? "elements are nested too deeply"
                              : ++count > largestMarkup ? "there are too many elements"
                                                        : nullptr;
        if (problem) throw Error(format("%s: %s", origins.at(node.offset_debug()), problem));
        if (const pugi::xml_node child = firstElement(node.first_child())) {
            node = child;
            ++depth;
            continue;
        }
        for (;;) {
            // Tested before looking for a sibling, so that the walk ends at the root and does not
            // leave it.
            if (node == root) {
                node = {};
                break;
            }
            if (const pugi::xml_node sibling = firstElement(node.next_sibling())) {
                node = sibling;
                break;
            }
            node = node.parent();
            --depth;
        }
    }
}

// Recurses once per level, so checkShape must have passed the document first. Text between
// elements is dropped.
Markup markupOf(pugi::xml_node node, Origins& origins) {
    Markup element{.kind = node.name(), .origin = origins.at(node.offset_debug())};
    for (const pugi::xml_attribute attribute : node.attributes())
        element.attributes[attribute.name()] = attribute.value();
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) element.children.push_back(markupOf(child, origins));
    }
    return element;
}

/// A piece of a component's body, with the parameters and the user's children filled in.
std::vector<Markup> instantiate(const Markup& body, const Values& parameters, const Markup& use) {
    // Gives a list because a Children element may stand for any number of elements, and a piece
    // whose "if" fails for none.
    std::vector<Markup> result;
    if (body.kind == "Children") {
        for (const Markup& child : use.children) {
            // A child without a slot goes where Children names none, since both read as the same
            // text. Timelines are left out here; Theme::expand hands them to the first piece.
            if (child.kind != "Timeline" && child.text("slot") == body.text("slot")) result.push_back(child);
        }
        // The slot has done its work. Left in, it would count as the child's own attribute, and
        // Attributes::finish would refuse it unless something had asked for it.
        for (Markup& child : result) child.attributes.erase("slot");
        return result;
    }
    // Takes the place of the use, so errors in the result point at the layout rather than at the
    // theme.
    Markup element{.kind = body.kind, .origin = use.origin};
    for (auto [name, value] : body.attributes) {
        for (const auto& [parameter, given] : parameters) {
            if (value.find('{') != std::string::npos) value = replaceAll(value, "{" + parameter + "}", given);
        }
        // With if="{icon}", the piece and all it holds appear only when the icon parameter is
        // neither blank nor "false".
        if (name == "if" && (value.empty() || value == "false")) return {};
        // An attribute that comes out blank is left off, so an optional parameter that was not
        // given lets the style's value through.
        if (name != "if" && !value.empty()) element.attributes[name] = value;
    }
    for (const Markup& child : body.children) {
        for (Markup& made : instantiate(child, parameters, use)) element.children.push_back(std::move(made));
    }
    result.push_back(std::move(element));
    return result;
}

}  // namespace

std::vector<std::string> wordsOf(std::string_view text, std::string_view separator) {
    std::vector<std::string> words = split(text, separator);
    // Repeated, leading or trailing separators leave empty pieces, which are not words.
    std::erase(words, "");
    return words;
}

Markup Markup::read(const std::string& file) {
    // Parsing happens inside load, so a copy that does not parse fails while load can still turn
    // to another.
    return files().load(file, [&file](const std::string& content) { return parse(file, content); });
}

Markup Markup::parse(const std::string& file, const std::string& content) {
    pugi::xml_document document;
    // load_buffer parses a copy, so `content` keeps its line breaks for Origins to count.
    const pugi::xml_parse_result parsed = document.load_buffer(content.data(), content.size());
    Origins origins(file, content);
    if (!parsed) throw Error(format("%s: %s", origins.at(parsed.offset), parsed.description()));
    checkShape(document.document_element(), origins);
    return markupOf(document.document_element(), origins);
}

void Markup::fail(const std::string& problem) const { throw Error(format("%s: %s", origin, problem)); }

// A missing attribute and an empty one look alike here; look in `attributes` where the difference
// matters.
std::string Markup::text(std::string_view attribute) const {
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? "" : found->second;
}

// All or nothing: if an entry is refused or a loop appears, the definitions added by this call are
// taken out again and those of earlier files stay.
void Theme::add(Markup theme) {
    std::vector<std::pair<Definitions*, std::string>> added;
    try {
        for (Markup& entry : theme.children) {
            Definitions* shelf = entry.kind == "Color"       ? &colors_
                                 : entry.kind == "Style"     ? &styles_
                                 : entry.kind == "Motion"    ? &motions_
                                 : entry.kind == "Component" ? &components_
                                                             : nullptr;
            if (!shelf) entry.fail(format("a theme holds no <%s>", entry.kind));
            const std::string name = entry.text("name");
            // The name must not remain among the attributes, which serve as style values or as
            // component parameters.
            entry.attributes.erase("name");
            // try_emplace leaves `entry` unmoved when the name is taken, so its origin can still
            // be read for the warning.
            const auto [earlier, fresh] = shelf->try_emplace(name, std::move(entry));
            if (!fresh) logWarning("%s: \"%s\" is already defined at %s", entry.origin, name, earlier->second.origin);
            if (fresh) added.emplace_back(shelf, name);
        }
        // Checks all definitions, not just the new ones, since a loop may run through several
        // files. styleOf recurses without a limit of its own and relies on this.
        refuseLoops();
    } catch (const Error&) {
        for (const auto& [shelf, name] : added) shelf->erase(name);
        throw;
    }
}

void Theme::refuseLoops() const {
    const auto check = [](const Definitions& shelf, const char* kind, const auto& usesOf) {
        // `sound` holds definitions already followed to the end, so shared ones are walked once;
        // `path` holds the chain now being followed. If a uses b and b uses a, a is met again
        // while still in the path.
        std::set<std::string_view> sound;
        std::vector<std::string_view> path;
        const std::function<void(const std::string&, const Markup&)> visit = [&](const std::string& name,
                                                                                 const Markup& definition) {
            if (sound.contains(name)) return;
            if (std::ranges::find(path, name) != path.end())
                definition.fail(format("the %s \"%s\" uses itself", kind, name));
            if (path.size() == deepestMarkup) definition.fail(format("%ss use each other too deeply", kind));
            path.push_back(name);
            for (const std::string& used : usesOf(definition)) {
                // Passes the shelf's own key, not `used`: views of the name are stored and would
                // dangle once the list of names is gone. Names not on the shelf are skipped, such
                // as plain element kinds.
                if (const auto found = shelf.find(used); found != shelf.end()) visit(found->first, found->second);
            }
            path.pop_back();
            sound.insert(name);
        };
        for (const auto& [name, definition] : shelf) visit(name, definition);
    };
    // What the definition's elements name, at any depth.
    const auto named = [](const Markup& definition, const auto& nameOf) {
        std::vector<std::string> names;
        const std::function<void(const Markup&)> walk = [&](const Markup& element) {
            for (const Markup& child : element.children) {
                names.push_back(nameOf(child));
                walk(child);
            }
        };
        walk(definition);
        return names;
    };
    check(styles_, "style", [](const Markup& style) { return wordsOf(style.text("style")); });
    check(motions_, "motion", [&](const Markup& motion) {
        return named(motion, [](const Markup& step) { return step.kind == "Use" ? step.text("motion") : ""; });
    });
    check(components_, "component", [&](const Markup& component) {
        return named(component, [](const Markup& element) { return element.kind; });
    });
}

std::vector<Markup> Theme::expand(Markup element) const {
    // Shared by the whole expansion, so the limit holds for the layout in total and not for each
    // branch.
    std::size_t made = 0;
    return expand(std::move(element), 1, made);
}

// Component uses count towards both limits, besides the elements they become. The total matters
// even without loops: if each of ten components holds two of the next, one use of the first makes
// 512 of the tenth.
std::vector<Markup> Theme::expand(Markup element, std::size_t depth, std::size_t& made) const {
    if (depth > deepestMarkup) element.fail("elements are nested too deeply");
    if (++made > largestMarkup) element.fail("there are too many elements");
    std::vector<Markup> result;
    const auto expandInto = [&](std::vector<Markup>& list, std::vector<Markup> pieces) {
        for (Markup& piece : pieces)
            std::ranges::move(expand(std::move(piece), depth + 1, made), std::back_inserter(list));
    };
    const auto component = components_.find(element.kind);
    if (component == components_.end()) {
        // The list is emptied before it is refilled, because expandInto appends to the very list
        // it reads from.
        expandInto(element.children, std::exchange(element.children, {}));
        result.push_back(std::move(element));
        return result;
    }

    // A component's attributes are its parameters with their defaults. If it declares only title,
    // a use with title="Shop" x="10" fills {title} with "Shop" and passes x on to the first piece
    // of the body.
    Values parameters = component->second.attributes;
    Values passedOn;
    for (const auto& [name, value] : element.attributes)
        (parameters.contains(name) ? parameters : passedOn)[name] = value;
    std::vector<Markup> body;
    for (const Markup& piece : component->second.children)
        std::ranges::move(instantiate(piece, parameters, element), std::back_inserter(body));
    // With no piece left, the use vanishes along with its passed-on attributes.
    if (body.empty()) return result;

    Markup& first = body.front();
    // A size given at the use replaces the piece's own width and height, which would otherwise
    // stand beside it.
    if (passedOn.contains("size"))
        std::erase_if(first.attributes, [](const auto& a) { return a.first == "width" || a.first == "height"; });
    for (const auto& [name, value] : passedOn) first.attributes[name] = value;
    // Timelines are looked for among a layout's root's children, so a layout whose root is a
    // component keeps its own this way.
    std::ranges::copy_if(element.children, std::back_inserter(first.children),
                         [](const Markup& child) { return child.kind == "Timeline"; });
    // Expanded only now, so components inside the body and among the user's children are both
    // resolved.
    expandInto(result, std::move(body));
    return result;
}

// Later layers win: first the style named like the element's kind, then the listed ones from left
// to right, each after its own bases. With style="big red", a colour set by both is the one from
// "red".
Values Theme::styleOf(const Markup& element) const {
    Values values;
    const std::function<void(const std::string&, bool)> apply = [&](const std::string& name, bool required) {
        const auto style = styles_.find(name);
        if (style == styles_.end()) return required ? element.fail(format("there is no style \"%s\"", name)) : void();
        for (const std::string& base : wordsOf(style->second.text("style"))) apply(base, true);
        // Clears only what earlier layers set, since it comes before the copy: a style with both
        // size and width keeps its width.
        if (style->second.attributes.contains("size")) values.erase("width"), values.erase("height");
        for (const auto& [attribute, value] : style->second.attributes) values[attribute] = value;
    };
    // A kind need not have a style, but a style that is asked for by name must exist.
    apply(element.kind, false);
    for (const std::string& name : wordsOf(element.text("style"))) apply(name, true);
    if (element.attributes.contains("size")) values.erase("width"), values.erase("height");
    return values;
}

// The pointer is into the theme and holds as long as the definition stays there. Null for an
// unknown name.
const Markup* Theme::motion(const std::string& name) const {
    const auto found = motions_.find(name);
    return found == motions_.end() ? nullptr : &found->second;
}

std::optional<Color> Theme::color(const std::string& text) const {
    const auto named = colors_.find(text);
    // The value of a theme colour is parsed directly, so it cannot name another theme colour.
    return parseColor(named == colors_.end() ? text : named->second.text("value"));
}

Attributes::Attributes(const Markup& element, const Theme& theme)
    : element_(element), theme_(theme), styled_(theme.styleOf(element)) {}

// The element's own value wins over the style's. Only own attributes are marked as asked for, so a
// style may carry attributes that an element has no use for.
std::optional<std::string> Attributes::text(std::string_view name) {
    if (const auto found = element_.attributes.find(name); found != element_.attributes.end()) {
        asked_.emplace(name);
        return found->second;
    }
    const auto styled = styled_.find(name);
    return styled == styled_.end() ? std::nullopt : std::optional(styled->second);
}

// Empty when the attribute is missing or blank; one word that is not a number rejects the whole
// attribute.
std::vector<float> Attributes::numbers(std::string_view name) {
    std::vector<float> values;
    for (const std::string& word : wordsOf(text(name).value_or(""))) {
        const auto value = parseNumber(word);
        if (!value) reject(name);
        values.push_back(static_cast<float>(*value));
    }
    return values;
}

std::optional<float> Attributes::number(std::string_view name) {
    const std::vector<float> values = numbers(name);
    // "10 20" is refused rather than cut to its first number.
    if (values.size() > 1) reject(name);
    return values.empty() ? std::nullopt : std::optional(values.front());
}

std::optional<bool> Attributes::flag(std::string_view name) { return choice<bool>(name, {"false", "true"}); }

std::vector<Color> Attributes::colors(std::string_view name) {
    std::vector<Color> values;
    // Commas count as blanks, so "red, blue" gives two words, each a theme colour's name or a
    // colour written out.
    for (const std::string& word : wordsOf(replaceAll(text(name).value_or(""), ",", " "))) {
        const auto value = theme_.color(word);
        if (!value) reject(name);
        values.push_back(*value);
    }
    return values;
}

std::optional<Color> Attributes::color(std::string_view name) {
    const std::vector<Color> values = colors(name);
    return values.empty() ? std::nullopt : std::optional(values.front());
}

// Gives the word's position in the list, so the order of the words carries meaning: for "false",
// "true" the results are 0 and 1. A missing attribute gives nothing, an unlisted word an error.
std::optional<int> Attributes::indexIn(std::string_view name, std::initializer_list<std::string_view> words) {
    const auto value = text(name);
    if (!value) return std::nullopt;
    const auto found = std::ranges::find(words, *value);
    if (found == words.end()) reject(name);
    return static_cast<int>(found - words.begin());
}

void Attributes::reject(std::string_view name) const {
    element_.fail(format("<%s> cannot have %s=\"%s\"", element_.kind, name, element_.text(name)));
}

// Catches misspelt attributes, and works only after all reads: an attribute not yet asked for
// would be refused as unknown.
void Attributes::finish() const {
    for (const auto& [name, value] : element_.attributes) {
        if (!asked_.contains(name)) element_.fail(format("<%s> has no attribute \"%s\"", element_.kind, name));
    }
}

}  // namespace kiv
