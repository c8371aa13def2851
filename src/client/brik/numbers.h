#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/base/random.h"

namespace kiv::brik {

namespace math {

/// The nearest whole number; a half goes up.
std::int64_t round(double number);
/// The bits, the least significant first. Throws `Error` for a number below 0.
std::array<int, 64> ToBinary(std::int64_t number);
std::uint64_t fromBinaryToDec(std::span<const int> bits);
/// The seed for a time in seconds: its last six digits, the fastest-changing first.
std::uint64_t seedFor(std::int64_t seconds);
/// A generator seeded from the wall clock.
Random randseed();

}  // namespace math

namespace number {

/// The Chinese name of month 1 to 12.
std::optional<std::string> tomonth(int month);
/// With a comma before every three digits of the whole part.
std::string commaSeperate(double number);
std::string tocurrency(double number);

/// Minutes, hours and days in seconds.
constexpr std::int64_t m2s(std::int64_t minutes) { return minutes * 60; }
constexpr std::int64_t h2s(std::int64_t hours) { return m2s(hours * 60); }
constexpr std::int64_t d2s(std::int64_t days) { return h2s(days * 24); }

}  // namespace number

namespace bit {

/// The value of a bit, counted from 1.
constexpr std::uint64_t b(int place) { return std::uint64_t{1} << (place - 1); }
constexpr bool band(std::uint64_t bits, std::uint64_t value) { return (bits & value) != 0; }
constexpr std::uint64_t setbit(std::uint64_t bits, std::uint64_t value) { return bits | value; }

}  // namespace bit

}  // namespace kiv::brik
