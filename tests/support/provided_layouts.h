#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/screen.h"
#include "engine/layout/texts.h"
#include "engine/platform/files.h"

namespace kiv {

/// Layouts put before the shipped ones, for as long as it lives.
struct ProvidedLayouts {
    const std::string folder = files().writablePath() + "/extra";
    ProvidedLayouts() {
        files().addSearchPath(folder, true);
        purgeResourceCaches();
    }
    ~ProvidedLayouts() {
        files().removeSearchPath(folder);
        purgeResourceCaches();
    }
    ProvidedLayouts(const ProvidedLayouts&) = delete;
    ProvidedLayouts& operator=(const ProvidedLayouts&) = delete;

    /// Provides the shipped layout `folder/name` less the elements that carry these outlets, each on a line of its
    /// own.
    void without(const std::string& layout, const std::vector<std::string>& outlets) const {
        const std::string file = "layouts/" + layout + ".xml";
        std::string text = files().read(file).value();
        for (const std::string& outlet : outlets) {
            const std::size_t at = text.find("outlet=\"" + outlet + "\"");
            ASSERT_NE(at, std::string::npos) << outlet;
            const std::size_t start = text.rfind('\n', at) + 1;
            text.erase(start, text.find('\n', at) + 1 - start);
        }
        ASSERT_TRUE(writeFileAtomically(folder + "/" + file, text));
        purgeResourceCaches();
    }
};

}  // namespace kiv
