#pragma once

#include <string>

#include "engine/scene/node.h"

namespace kiv {

/// The co-op invitation panel. It dispatches "hide3D" as it opens and "Show3DInvite" on Back.
NodePtr createGuildInviteList();
/// The friend manager.
NodePtr createGuildInviteManager();
/// Says that no more players can be invited to the coming battle.
NodePtr createGuildInviteMaxTips();
/// Offers a player as a friend; account 0 is the teammate of the battle just ended.
NodePtr createBattleAddFriendTips(int accountId = 0, const std::string& name = {});
/// A received co-op invitation. Its root is named "InvitedPopUp".
NodePtr createInvitedPopUp();
/// Takes a referral code.
NodePtr createInviteCodeTip();

}  // namespace kiv
