#include "client/brik/numbers.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/director.h"

namespace kiv::brik {

std::int64_t math::round(double number) { return static_cast<std::int64_t>(std::floor(number + 0.5)); }

std::array<int, 64> math::ToBinary(std::int64_t number) {
    if (number < 0) throw Error("数据要大于0");
    std::array<int, 64> bits{};
    for (std::size_t i = 0; i < bits.size(); ++i) bits[i] = static_cast<int>(number >> i & 1);
    return bits;
}

std::uint64_t math::fromBinaryToDec(std::span<const int> bits) {
    std::uint64_t sum = 0;
    for (auto bit = bits.rbegin(); bit != bits.rend(); ++bit) sum = sum * 2 + static_cast<std::uint64_t>(*bit);
    return sum;
}

std::uint64_t math::seedFor(std::int64_t seconds) {
    std::uint64_t seed = 0;
    for (int digit = 0; digit < 6 && seconds > 0; ++digit, seconds /= 10) seed = seed * 10 + seconds % 10;
    return seed;
}

Random math::randseed() { return Random(seedFor(director().wallClock())); }

std::optional<std::string> number::tomonth(int month) {
    constexpr std::array numerals{"一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "十二"};
    if (month < 1 || month > std::ssize(numerals)) return std::nullopt;
    return format("%s月", numerals[month - 1]);
}

std::string number::commaSeperate(double number) {
    std::string text = format("%.6f", number);
    text.erase(text.find_last_not_of('0') + 1);
    const auto point = static_cast<int>(text.find('.'));
    if (text.ends_with('.')) text.pop_back();
    for (int place = point - 3; place > (number < 0 ? 1 : 0); place -= 3) text.insert(place, ",");
    return text;
}

std::string number::tocurrency(double number) { return "$" + commaSeperate(number); }

}  // namespace kiv::brik
