#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace kiv {

/// An XML element that knows where it was written.
struct Markup {
    std::string kind;
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<Markup> children;
    /// "file:line"
    std::string origin;

    static Markup read(const std::string& file);
    [[noreturn]] void fail(const std::string& problem) const;
    std::string text(std::string_view attribute) const;
};

/// The colours, styles, motions and components of every `theme.xml`.
class Theme {
public:
    void add(Markup theme);

    /// The element with all components in it replaced by what they stand for.
    std::vector<Markup> expand(Markup element) const;
    /// The attributes that its styles give an element.
    std::map<std::string, std::string, std::less<>> styleOf(const Markup& element) const;
    const Markup* motion(const std::string& name) const;
    std::optional<Color> color(const std::string& text) const;

private:
    using Definitions = std::map<std::string, Markup>;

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
