#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/layout/texts.h"
#include "engine/platform/files.h"

namespace kiv {

/// Copies of shipped layouts, changed by a test and looked up before the shipped ones for as long as it lives.
class ProvidedLayouts {
public:
    ProvidedLayouts() {
        files().addSearchPath(folder_, true);
        purgeResourceCaches();
    }
    ~ProvidedLayouts() {
        files().removeSearchPath(folder_);
        purgeResourceCaches();
    }
    ProvidedLayouts(const ProvidedLayouts&) = delete;
    ProvidedLayouts& operator=(const ProvidedLayouts&) = delete;

    /// Provides the layout file (as "layouts/home/MainHome.xml") with the first `from` of its text made `to`.
    void change(const std::string& file, std::string_view from, std::string_view to) {
        std::string text = files().read(file).value_or("");
        const std::size_t found = text.find(from);
        ASSERT_NE(found, std::string::npos) << from;
        text.replace(found, from.size(), to);
        ASSERT_TRUE(writeFileAtomically(folder_ + "/" + file, text));
        purgeResourceCaches();
    }

    /// Provides the layout file less the elements that carry these outlets, each standing on a line of its own.
    void without(const std::string& file, const std::vector<std::string>& outlets) {
        std::string text = files().read(file).value_or("");
        for (const std::string& outlet : outlets) {
            const std::size_t at = text.find("outlet=\"" + outlet + "\"");
            ASSERT_NE(at, std::string::npos) << outlet;
            const std::size_t start = text.rfind('\n', at) + 1;
            text.erase(start, text.find('\n', at) + 1 - start);
        }
        ASSERT_TRUE(writeFileAtomically(folder_ + "/" + file, text));
        purgeResourceCaches();
    }

private:
    const std::string folder_ = files().writablePath() + "/provided";
};

}  // namespace kiv
