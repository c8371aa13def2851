#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace kiv {

/// How deep elements may lie in a layout, once its components are expanded, each use of one counting as a level.
constexpr std::size_t deepestMarkup = 64;
/// How many elements a layout may hold, once its components are expanded.
constexpr std::size_t largestMarkup = 20'000;

/// An XML element that knows where it was written.
struct Markup {
    std::string kind;
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<Markup> children;
    /// "file:line"
    std::string origin;

    /// The first copy of the file that parses; a damaged one gives way to the next.
    static Markup read(const std::string& file);
    /// Throws `Error` for malformed text and for elements nested deeper or more of them than a layout may hold.
    static Markup parse(const std::string& file, const std::string& content);
    [[noreturn]] void fail(const std::string& problem) const;
    std::string text(std::string_view attribute) const;
};

/// The colours, styles, motions and components of every `theme.xml`.
class Theme {
public:
    /// Adds every definition or, failing, none. A style, motion or component that uses itself, through others or
    /// not, is an error.
    void add(Markup theme);

    /// The element with all components in it replaced by what they stand for. Throws `Error` if that comes out
    /// deeper or larger than a layout may be.
    std::vector<Markup> expand(Markup element) const;
    /// The attributes that its styles give an element.
    std::map<std::string, std::string, std::less<>> styleOf(const Markup& element) const;
    const Markup* motion(const std::string& name) const;
    std::optional<Color> color(const std::string& text) const;

private:
    using Definitions = std::map<std::string, Markup>;

    std::vector<Markup> expand(Markup element, std::size_t depth, std::size_t& made) const;
    void refuseLoops() const;

    Definitions colors_;
    Definitions styles_;
    Definitions motions_;
    Definitions components_;
};

/// Reads an element's attributes, with its styles behind them, and remembers which were asked for.
class Attributes {
public:
    Attributes(const Markup& element, const Theme& theme);

    std::optional<std::string> text(std::string_view name);
    std::optional<float> number(std::string_view name);
    std::vector<float> numbers(std::string_view name);
    std::optional<bool> flag(std::string_view name);
    std::optional<Color> color(std::string_view name);
    std::vector<Color> colors(std::string_view name);
    /// The place of the value among the words, as an enumerator.
    template <class Enum>
    std::optional<Enum> choice(std::string_view name, std::initializer_list<std::string_view> words) {
        const auto index = indexIn(name, words);
        return index ? std::optional(static_cast<Enum>(*index)) : std::nullopt;
    }
    /// It is written on the element itself.
    bool own(std::string_view name) const { return element_.attributes.contains(name); }
    /// Fails for an attribute of the element itself that nobody asked for.
    void finish() const;
    [[noreturn]] void reject(std::string_view name) const;

private:
    std::optional<int> indexIn(std::string_view name, std::initializer_list<std::string_view> words);

    const Markup& element_;
    const Theme& theme_;
    std::map<std::string, std::string, std::less<>> styled_;
    std::set<std::string, std::less<>> asked_{"style", "slot"};
};

/// The pieces that are not empty.
std::vector<std::string> wordsOf(std::string_view text, std::string_view separator = " ");

}  // namespace kiv
