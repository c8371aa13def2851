#pragma once

#include <span>
#include <string_view>

namespace kiv {

/// The halves of a proposed name. None is longer than three characters, so that a proposal fits six.
std::span<const std::string_view> NamePrefixConfig();
std::span<const std::string_view> NameSuffixConfig();

}  // namespace kiv
