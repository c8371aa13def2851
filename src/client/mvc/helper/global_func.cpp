/*
 * Gives the feature modules their small shared helpers: expanding server texts, cutting UTF-8 into
 * characters, lending cached layouts, tracing, and opening the shop hub. The shop helpers open
 * nothing themselves; they send a module event that carries the page and its two kinds.
 */
#include "client/mvc/helper/global_func.h"

#include <limits>

#include "client/brik/brik.h"
#include "client/brik/numbers.h"
#include "client/mvc/config/events.h"
#include "engine/base/log.h"
#include "engine/layout/layout.h"

namespace kiv {
namespace {

constexpr std::size_t maxContentArguments = 3;

bool isContinuation(unsigned char byte) { return byte >= 0x80 && byte <= 0xBF; }
bool isLead(unsigned char byte) { return byte <= 0x7F || (byte >= 0xC2 && byte <= 0xF4); }

struct LayoutCache {
    std::map<std::string, std::unique_ptr<Layout>> layouts;
};

}  // namespace

std::string g_getContent(std::string_view text) {
    const auto fields = split(text, g_languageIdTag);
    // The first field is what stands before the first tag: "$$#^^5354$$#^^10" splits into "",
    // "5354" and "10", so the id is field 1 and the arguments start at field 2.
    if (fields.size() < 2) return std::string(text);
    const auto id = parseWhole(fields[1]);
    if (!id || *id < 0 || *id > std::numeric_limits<LanguageId>::max()) return std::string(text);

    std::vector<FormatArg> arguments;
    for (std::size_t i = 2; i < fields.size() && arguments.size() < maxContentArguments; ++i) {
        if (const auto whole = parseWhole(fields[i])) {
            arguments.emplace_back(*whole);
        } else if (const auto fraction = parseNumber(fields[i])) {
            arguments.emplace_back(*fraction);
        } else {
            return std::string(text);
        }
    }
    const std::string pattern = language(static_cast<LanguageId>(*id));
    return arguments.empty() ? pattern : formatArgs(pattern, arguments);
}

std::vector<std::string> g_getStringTable(std::string_view text) {
    std::vector<std::string> characters;
    for (std::size_t start = 0, end = 0; start < text.size(); start = end) {
        // Continuation bytes go with the byte before them, so a three-byte character comes out as
        // one entry.
        end = start + 1;
        while (end < text.size() && isContinuation(text[end])) ++end;
        if (isLead(text[start])) characters.emplace_back(text.substr(start, end - start));
    }
    return characters;
}

int roundHalfUp(double number) { return static_cast<int>(brik::math::round(number)); }

Size getSceneSize() { return canvasSize; }

Node& LayoutRes(const std::string& layout) {
    // The map holds a pointer, so a lent reference stays good while more layouts are added. A load
    // that throws leaves the entry empty, and the next call tries again.
    auto& cached = shared<LayoutCache>().layouts[layout];
    if (!cached) cached = makeNode<Layout>(layout);
    return *cached;
}

void printH(std::string_view text) {
    if (g_debug) logInfo("%s", text);
}

void printT(const std::map<std::string, std::string>& table) {
    for (const auto& [key, value] : table) logInfo("key = %s,var=%s", key, value);
}

void openShopHub(g_buyMainType page, int type1, int type2) {
    brik::send(g_Event.shopMain.open, ShopHubBody{type1, type2}, page);
}

void openRecharge() { openShopHub(g_buyMainType::recharge, raw(g_baseRechargeType::normal)); }

}  // namespace kiv
