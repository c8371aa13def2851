#pragma once

#include <string>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"

namespace kiv {

/// A resource that must be there and be one JSON object.
inline Json readJsonObject(const std::string& name) {
    return files().load(name, [&name](const std::string& content) {
        std::string error = "not a JSON object";
        auto json = Json::parse(content, &error);
        if (!json || !json->isObject()) throw Error(format("%s: %s", name, error));
        return std::move(*json);
    });
}

}  // namespace kiv
