#pragma once

#include <cstdint>
#include <string_view>

namespace kiv::standin {

/// FNV-1a: unlike `std::hash`, the same on every platform and in every run.
constexpr std::uint64_t hashOf(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : text) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    return hash;
}

}  // namespace kiv::standin
