#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kiv {

/// One version of the resources.
struct Manifest {
    struct Asset {
        std::int64_t size = 0;
        std::string sha256;
        bool packed = false;  ///< A zip archive, to be unpacked where it stands.
        bool operator==(const Asset&) const = default;
    };

    static std::optional<Manifest> parse(std::string_view text);
    bool newerThan(const Manifest& other) const;

    std::string version;
    std::map<std::string, Asset> assets;
};

/// Whether a relative name from outside stays within the folder that it is joined to.
bool staysInFolder(std::string_view name);

}  // namespace kiv
