#include <gtest/gtest.h>

#include "engine/platform/files.h"
#include "engine/runtime.h"
#include "standin/archive.h"

namespace kiv::standin {
namespace {

// A test program keeps the tables that the clients it starts read; a table that changes between two is read again.
TEST(Tables, AShippedTableThatChangesIsReadAgain) {
    ASSERT_TRUE(shippedParsesKept());
    const TemporaryFolder assets;
    const auto write = [&assets](const std::string& file, const std::string& text) {
        ASSERT_TRUE(writeFileAtomically(assets.path() + "/" + file, text));
    };
    const auto rows = [&assets] {
        const Runtime engine({.assetDir = assets.path()});
        return loadTable<std::string>("names.json");
    };
    write("theme.xml", "<Theme/>");
    write("tables/names.json", R"(["Aldric"])");
    EXPECT_EQ(rows(), std::vector<std::string>{"Aldric"});
    EXPECT_EQ(rows(), std::vector<std::string>{"Aldric"});
    write("tables/names.json", R"(["Aldric", "Brenna"])");
    EXPECT_EQ(rows(), (std::vector<std::string>{"Aldric", "Brenna"}));
    write("tables/names.json", R"(["Cato"])");
    EXPECT_EQ(rows(), std::vector<std::string>{"Cato"});
}

}  // namespace
}  // namespace kiv::standin
