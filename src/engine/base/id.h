#pragma once

#include <compare>
#include <type_traits>

namespace kiv {

/// A number that names something and converts to no other kind of id. 0 means none.
template <class Tag>
struct Id {
    int value = 0;

    constexpr Id() = default;
    constexpr explicit Id(int number) : value(number) {}
    constexpr explicit operator bool() const { return value != 0; }
    constexpr auto operator<=>(const Id&) const = default;
};

/// The number behind an id or an enumerator.
template <class Tag>
constexpr int raw(Id<Tag> id) {
    return id.value;
}

template <class Enum, std::enable_if_t<std::is_enum_v<Enum>, int> = 0>
constexpr int raw(Enum value) {
    return static_cast<int>(value);
}

}  // namespace kiv
