#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/json.h"

namespace kiv {

/// The named entries of a folder of JSON files, read on first use, with the families of docs/art.md.
class Catalogue {
public:
    explicit Catalogue(std::string folder) : folder_(std::move(folder)) {}

    /// A family's entry comes with its member worked out.
    std::optional<Json> find(std::string_view name);
    void purge();
    /// The stamps of its files, read by now, where they are all shipped (`Files::shippedStamp`); otherwise nothing.
    const std::optional<std::string>& stamp();

private:
    struct Family {
        std::string prefix;
        std::string suffix;
        bool numbered;
        Json entry;
    };

    struct Entries {
        std::map<std::string, Json, std::less<>> exact;
        std::vector<Family> families;
    };

    void load();

    std::string folder_;
    std::shared_ptr<const Entries> entries_;
    std::optional<std::string> stamp_;
};

/// "#rrggbb" or "#rrggbbaa".
std::optional<Color> parseColor(std::string_view text);

/// The value at a share of the way along evenly spaced keys.
float alongKeys(const std::vector<float>& keys, float share);
std::vector<float> numbersOf(const Json& list);

}  // namespace kiv
