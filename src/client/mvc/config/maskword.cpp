/*
 * Finds or stars out banned words in player text, both by walking the one list in its order; the
 * lookup is case-sensitive.
 */
#include "client/mvc/config/maskword.h"

#include "engine/base/format.h"

namespace kiv {
namespace {

constexpr std::string_view bannedWords[] = {
    " ",          "&",     "admin", "Admin",  "moderator", "GameMaster", "freegold",
    "goldseller", "cheat", "idiot", "stupid", "管理员",    "外挂",       "代练",
};

}  // namespace

std::span<const std::string_view> MaskWord() { return bannedWords; }

std::optional<std::string_view> findMaskWord(std::string_view text) {
    for (std::string_view word : MaskWord()) {
        if (text.find(word) != std::string_view::npos) return word;
    }
    return std::nullopt;
}

std::string starMaskWords(std::string_view text) {
    std::string starred(text);
    // Each pass works on the last one's result: "a cheat" becomes "a*cheat", then "a**".
    for (std::string_view word : MaskWord()) starred = replaceAll(starred, word, "*");
    return starred;
}

}  // namespace kiv
