#pragma once

#include <string>

#include "client/frame/globals.h"
#include "engine/scene/node.h"

namespace kiv {

NodePtr CreateMainHomeScene();

/// The tab bar with that tab lit. `reset` first returns every button to its normal look.
NodePtr CreateMainUIControlsLayer(MainTab tab, bool reset);
/// These act on the bar that entered the scene last, and do nothing on screen while there is none.
void SetActiveMainUIBtn(MainTab tab, bool reset);
void SetDefaultMainSceneId(MainTab page);
/// The task marker of a tab. Both also refresh the task list and the quick-task panel.
void UpdateRedPointStatusData(MainTab tab, bool allow = true);
void UpdateRedPointStatusView(MainTab tab);

/// Where a tab's button stands in the bar.
Vec2 tabButtonPosition(MainTab tab);
inline Vec2 getNodeHomePosition() { return tabButtonPosition(MainTab::Home); }
inline Vec2 getNodeTeamPosition() { return tabButtonPosition(MainTab::Team); }
inline Vec2 getNodeBattlePosition() { return tabButtonPosition(MainTab::Battle); }
inline Vec2 getNodeMissionPosition() { return tabButtonPosition(MainTab::Summon); }
inline Vec2 getNodeBagPosition() { return tabButtonPosition(MainTab::Bag); }

/// The one-line chat strip, 24 points high around its origin: 304 wide in styles 1 and 2, and 224 in style 3.
NodePtr CreateMainHomeChat(int style = 2, bool clickable = true);

/// Uses some of one stamina item.
NodePtr CreateUseVitalityTips(ItemId item);
/// Uses every VIP experience item held.
NodePtr CreateItemVipUse();
NodePtr CreateVipLevelUp(int oldLevel, int oldExp, int gain);

enum class PrivilegeStyle { Plain = 1, NewRight = 2, ImprovedRight = 3 };
/// One line of the VIP privileges. `number` is the right's kind + 1, or 0, 100 and 101 for the fixed lines.
NodePtr CreateVipTipTape(PrivilegeStyle style, int number, int value, LanguageId text);

/// The diamonds still to recharge for the next VIP level.
int vipAmountToRecharge(int need, int have);
/// How full the VIP experience bar is, in percent.
float vipBarShare(int need, int have);
std::string vipLevelBadge(int level);

}  // namespace kiv
