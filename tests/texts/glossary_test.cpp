#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "engine/base/json.h"
#include "engine/layout/texts.h"
#include "engine/platform/files.h"
#include "support/game.h"

namespace kiv {
namespace {

namespace fs = std::filesystem;

/// The shipped asset folder: the one beside this program or above it.
fs::path assetFolder() {
    for (fs::path folder = fs::read_symlink("/proc/self/exe").parent_path(); folder.has_relative_path();
         folder = folder.parent_path()) {
        if (fs::exists(folder / "assets" / "theme.xml")) return folder / "assets";
    }
    return {};
}

/// Every text a player may read that is ours: the captions and language texts, and the names and descriptions of
/// the stand-in's tables, each with where it stands.
std::vector<std::pair<std::string, std::string>> shippedWords() {
    std::vector<std::pair<std::string, std::string>> words;
    const auto gather = [&](const std::string& where, const Json& json, const auto& self) -> void {
        if (json.isString()) words.emplace_back(where, json.asString());
        for (std::size_t i = 0; i < json.size(); ++i) {
            const std::string key = json.isObject() ? json.keys()[i] : std::to_string(i);
            // A table's own ids and picture names are no words; its names and descriptions are.
            static const std::set<std::string> read{"name", "names", "description", "text", "title", "content"};
            const Json& item = json.items()[i];
            if (json.isObject() && where.starts_with("tables") && !read.contains(key) && !item.isArray() &&
                !item.isObject()) {
                continue;
            }
            self(where + "/" + key, item, self);
        }
    };
    const fs::path assets = assetFolder();
    for (const char* folder : {"text", "tables"}) {
        for (const auto& entry : fs::directory_iterator(assets / folder)) {
            // The tutorial's tables name the places that its hand points at, which no player reads.
            if (entry.path().extension() != ".json" || entry.path().stem().string().starts_with("tutorial")) continue;
            const auto json = Json::parse(readFile(entry.path().string()).value_or(""));
            EXPECT_TRUE(json) << entry.path();
            if (json) gather(std::string(folder) + "/" + entry.path().filename().string(), *json, gather);
        }
    }
    return words;
}

TEST(Glossary, EachThingHasItsOneWord) {
    Game game;
    // Each word, and the texts that show it on the different screens.
    const std::pair<const char*, std::vector<const char*>> words[]{
        // The attributes, on the equipment cards, the attribute panels and the level-up result alike.
        {"P. Attack", {"attr.1", "5231"}},
        {"M. Attack", {"attr.2", "5232"}},
        {"P. Defence", {"attr.3", "5233"}},
        {"M. Defence", {"attr.4", "5234"}},
        {"Tenacity", {"attr.5", "5235"}},
        {"HP", {"attr.6", "5236"}},
        {"Fatal", {"attr.7", "5237"}},
        {"Strength", {"attr.8", "5238", "modes.strength"}},
        {"Intellect", {"attr.9", "5239", "modes.intelligence"}},
        {"Dexterity", {"attr.10", "5240", "modes.dexterity"}},
        {"Vitality", {"attr.11", "5241", "modes.stamina"}},
        {"Crit", {"attr.12", "5242"}},
        {"Light", {"attr.15", "5277"}},
        {"Light Res.", {"attr.16", "5278"}},
        {"Thunder Res.", {"attr.20", "5282"}},
        {"Frost", {"attr.21", "5283"}},
        // The energy that stages cost, which is no attribute.
        {"Stamina", {"5436", "5067"}},
        // The seven-stage mode, on the map, in the rankings and among the item sources.
        {"7 Stages", {"map.sevenStage", "rank.seven", "5188", "5202", "5422", "map.featureSevenStageBattle"}},
        // Home's button and the page that it opens.
        {"Recharge", {"home.recharge", "shop.recharge", "widgets.recharge"}},
    };
    for (const auto& [word, keys] : words) {
        for (const char* key : keys) {
            const std::string* text = findText(key);
            ASSERT_TRUE(text) << key;
            EXPECT_EQ(*text, word) << key;
        }
    }
}

TEST(Glossary, NoTextUsesAnotherNameOrWritesANumberAnotherWay) {
    const std::pair<const char*, std::regex> others[]{
        {"an attribute's other name", std::regex(R"(Phys\.|Magic (attack|defence)|Intelligence|Thund\. Res|resist\b)")},
        {"the mode's other name", std::regex(R"(7 Gates|[Ss]even-[Ss]tage)")},
        {"the recharge's other name", std::regex(R"([Tt]op up)")},
        {"a number grouped with commas", std::regex(R"(\d,\d{3}(\D|$))")},
        {"an amount after a multiplication sign", std::regex(R"(×\s*\d)")},
    };
    const auto words = shippedWords();
    ASSERT_GT(words.size(), 1000u);
    for (const auto& [where, text] : words) {
        for (const auto& [what, pattern] : others) {
            EXPECT_FALSE(std::regex_search(text, pattern)) << where << ": \"" << text << "\" has " << what;
        }
    }
}

TEST(Glossary, TheRulesThatRankingsAndTheWorldBossShareAreTrueOfBoth) {
    Game game;
    // Both rules popups show these two lines; neither may speak of one of them alone.
    for (const char* key : {"5315", "5316"}) {
        const std::string* text = findText(key);
        ASSERT_TRUE(text) << key;
        EXPECT_FALSE(std::regex_search(*text, std::regex(R"([Bb]oss|hit points|[Tt]ap a player)"))) << *text;
    }
}

}  // namespace
}  // namespace kiv
