/*
 * Resolves the small numbers used in markup and chat data to colours and font sizes. The three
 * tables share one lookup, which answers a number outside its table with an empty optional, not a
 * default.
 */
#include "client/mvc/helper/global_var.h"

namespace kiv {
namespace {

constexpr Color richTextColors[] = {
    {255, 255, 255}, {40, 253, 0},    {21, 229, 255},  {253, 108, 255}, {254, 251, 0},
    {213, 197, 232}, {101, 149, 197}, {171, 223, 255}, {255, 0, 0},     {171, 223, 255},
    {240, 17, 141},  {125, 125, 140}, {255, 131, 33},  {135, 135, 137}, {255, 9, 152},
};

// Not interchangeable with the rich-text table: 5 is yellow there and violet here.
constexpr Color textColors[] = {
    {255, 255, 255}, {55, 255, 0},    {17, 224, 255},  {17, 224, 255}, {170, 132, 255}, {255, 255, 0},
    {213, 197, 232}, {101, 149, 197}, {171, 223, 255}, {255, 0, 0},    {171, 223, 255}, {240, 17, 141},
    {125, 125, 140}, {255, 131, 33},  {140, 140, 140}, {255, 9, 152},  {225, 178, 86},
};

constexpr float fontSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30};

/// Entries count from 1.
template <class T, int N>
std::optional<T> entry(const T (&table)[N], int index) {
    // With the font sizes, 6 reads slot 5 and gives 14, while 0 and 15 give nothing.
    if (index < 1 || index > N) return std::nullopt;
    return table[index - 1];
}

}  // namespace

Color g_serverColorType(g_serverStatus status) {
    return status == g_serverStatus::rest ? Color{180, 179, 177} : Color{250, 241, 0};
}

std::optional<Color> g_colorType_richText(int index) { return entry(richTextColors, index); }
std::optional<Color> g_colorType(int index) { return entry(textColors, index); }
std::optional<float> g_fontSize(int index) { return entry(fontSizes, index); }

}  // namespace kiv
