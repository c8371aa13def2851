#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kiv {

/// What players may not write where others read it. The entries are plain text, and their order decides the
/// outcome: the first is the blank and the second "&".
std::span<const std::string_view> MaskWord();

/// The first entry that the text holds.
std::optional<std::string_view> findMaskWord(std::string_view text);
/// The text with one "*" for each occurrence of every entry.
std::string starMaskWords(std::string_view text);

}  // namespace kiv
