#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/base/geometry.h"

/// The switches, kinds, colours, fonts and text markers that the feature modules share.
namespace kiv {

/// Makes `printH` log its traces. Off in every build; a developer turns it on to follow a screen.
inline bool g_debug = false;
/// Makes the recharge screens use fixed values in place of the game core's.
inline constexpr bool g_test = false;

enum class g_lang { cn = 1, tw = 2, en = 3 };
inline constexpr g_lang g_sysLang = g_lang::en;

namespace g_viewTag {
inline constexpr int task = 20170001;
inline constexpr int listViewItemTag = 20170002;  ///< Plus the item's index.
inline constexpr int limitBuyTag = 20170003;
inline constexpr int generalTag = 20170004;
}  // namespace g_viewTag

/// The pages of the shop hub.
namespace g_shopViewTag {
inline constexpr int buy = 100001;
inline constexpr int recharge = 100002;
inline constexpr int exchange = 100003;
inline constexpr int vip = 100004;
inline constexpr int pvp = 100005;
}  // namespace g_shopViewTag
inline constexpr int g_shopContentViewTag = 100001;

enum class g_buyMainType { shop = 1, exchange = 2, recharge = 3 };
enum class g_shopType { base = 1, pvp = 2, vip = 3 };
enum class g_baseShopType { normal = 1, market = 2 };
enum class g_baseRechargeType { normal = 1, gift = 2 };
enum class g_exchangeType { normal = 1, suit = 2, stone = 3, ticket = 4, skill = 5 };

/// The kinds of exchange goods, which are also the numbers of their shop tables.
enum class g_shopExchangeType {
    warrior = 21,
    mage = 22,
    archer = 23,
    warrior2 = 27,
    mage2 = 28,
    archer2 = 29,
    stone1 = 30,
    stone2 = 31,
    stone3 = 32,
    warrior3 = 37,
    mage3 = 38,
    archer3 = 39,
    warrior_skill = 40,
    mage_skill = 41,
    archer_skill = 42,
};

enum class g_shopExchangeFilterType { all = 0, weapon = 1, head = 2, body = 3, treasure = 4, ring = 5, necklace = 6 };
enum class g_taskType { story = 1, daily = 2, achievement = 3, beyond = 4 };
enum class g_serverStatus { rest = 0, smooth = 1, hot = 2 };
enum class g_shopBtnType { altar = 1, shop = 2, market = 3, vipshop = 4, recharge = 5 };
enum class g_alterType { energy = 1, gold = 2, diamond = 3 };
enum class g_posType { left = 1, center = 2, right = 3 };
enum class g_slideDirection { toRight = 1, toLeft = 2 };
enum class g_taskFinishType {};
enum class g_mainBtns { home = 1, team = 2, fighter = 3, task = 4, shop = 5 };

/// The colour of a server's state caption.
Color g_serverColorType(g_serverStatus status);
/// Colours 1 to 15 of the rich-text markup's `cl`.
std::optional<Color> g_colorType_richText(int index);
/// Colours 1 to 17 of chat lines, prices and rewards.
std::optional<Color> g_colorType(int index);
/// Sizes 1 to 14 of the markup's `fs`.
std::optional<float> g_fontSize(int index);

inline constexpr std::string_view g_systemfonts = "Arial-BoldMT";
/// Only the Chinese builds name their fonts.
inline constexpr auto g_fontName =
    g_sysLang == g_lang::en ? std::nullopt : std::optional(std::array{g_systemfonts, g_systemfonts});

/// Markers in chat lines and server texts.
inline constexpr std::string_view g_equipTag = "$$$*_";
inline constexpr std::string_view g_propTag = "$^^^^";
inline constexpr std::string_view g_eiteTag = "$^^^_";
inline constexpr std::string_view g_random_eiteTag = "$^_^_";
inline constexpr std::string_view g_nameTag = "$_^_^";
inline constexpr std::string_view g_normalTag = "$^^__";
inline constexpr std::string_view g_helpTag = "$^___";
inline constexpr std::string_view g_languageIdTag = "$$#^^";
inline constexpr std::string_view g_friendsTag = "$$^_^";
inline constexpr std::string_view g_strTag = "$^$";

}  // namespace kiv
