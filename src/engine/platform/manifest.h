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
        /// Of an archive: the bytes of the files that it holds, or -1 where the manifest does not say.
        std::int64_t unpacked = -1;
        /// The same bytes, whatever is said of what they unpack to.
        bool operator==(const Asset& other) const {
            return size == other.size && sha256 == other.sha256 && packed == other.packed;
        }
    };

    static std::optional<Manifest> parse(std::string_view text);
    bool newerThan(const Manifest& other) const;

    std::string version;
    std::map<std::string, Asset> assets;
};

/// Whether a relative name from outside stays within the folder that it is joined to.
bool staysInFolder(std::string_view name);

}  // namespace kiv
