#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "client/mvc/helper/global_var.h"
#include "engine/scene/node.h"

namespace kiv {

/// Expands a server text of the form "tag id tag argument ..." into that language text, with its places filled. A
/// text without the tag, or with a field that is no number, comes back as it is.
std::string g_getContent(std::string_view text);

/// The characters of a UTF-8 text. Bytes that start no character are dropped.
std::vector<std::string> g_getStringTable(std::string_view text);

/// The nearest whole number; a half goes up, so -2.5 gives -2.
int roundHalfUp(double number);

/// The visible area: the canvas, whatever the window does.
Size getSceneSize();

/// Lends out the one cached copy of a layout, which is loaded on first use.
Node& LayoutRes(const std::string& layout);

/// A trace, logged only while `g_debug` is on.
void printH(std::string_view text);
/// Logs one line for each entry.
void printT(const std::map<std::string, std::string>& table);

/// The longest chat line, in characters.
inline std::string g_maxChatNum() { return "50"; }
inline std::string NewName() { return "uuuttt22"; }

/// Opens the shop hub on one of its pages. 0 takes the page's default tab or kind.
void openShopHub(g_buyMainType page, int type1 = 0, int type2 = 0);
/// Where every screen sends a player who is short of diamonds.
void openRecharge();

}  // namespace kiv
