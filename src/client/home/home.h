#pragma once

#include <string>

#include "core/ids.h"
#include "engine/scene/node.h"

namespace kiv {

NodePtr CreateMainHomeScene();

/// The tab bar with tab 1 to 5 lit, or none for 0. `reset` first returns every button to its normal look.
NodePtr CreateMainUIControlsLayer(int tab, bool reset);
void SetActiveMainUIBtn(int tab, bool reset);
void SetDefaultMainSceneId(int id);
/// The task marker of a tab. Both also refresh the task list and the quick-task panel.
void UpdateRedPointStatusData(int tab, bool allow = true);
void UpdateRedPointStatusView(int tab);

/// The one-line chat strip: 20 points of text, centred on its node. Styles 1 and 2 show 216 points of it, style 3
/// shows 190.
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
