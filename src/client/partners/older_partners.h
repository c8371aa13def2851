#pragma once

#include <optional>
#include <string>

#include "client/partners/partners.h"

/// Partner screens of the earlier, per-class partner model, which the current pages no longer open.
namespace kiv {

enum class HeadButton { Hidden = 0, Shown = 1, AsLaidOut = 2 };

/// What a per-class tile shows. Without a star count the stars stay as laid out.
struct ClassTileLook {
    bool owned = true;
    std::string icon;  ///< Empty: the layout's own head.
    std::optional<int> stars;
    int advance = 0;
    int buttonTag = 0;
    HeadButton button = HeadButton::Shown;
};

/// A partner's tile in its class's frame. Its head button opens the general notice.
NodePtr CreateKivCardWarrior(const ClassTileLook& look);
NodePtr CreateKivCardMage(const ClassTileLook& look);
NodePtr CreateKivCardArcher(const ClassTileLook& look);

enum class AttSelect { Fixed = 0, Selectable = 1 };
/// A wide row of one owned partner. A selectable row deploys its partner when tapped, unless it is already deployed.
NodePtr CreateTeamPartnerAtt(PartnerDbid partner, AttSelect select);

/// What a partner cell shows: a kind's tile in its class's frame, its name and level.
struct PartnerCellLook {
    PartnerId card;
    bool owned = true;
    std::optional<std::string> name;
    int level = 0;
    int stars = 1;
    int advance = 0;
    int tag = 0;
};
/// The cell's head stays empty for a kind of no class or without an icon.
NodePtr CreateTeamPartnerCell(const PartnerCellLook& look);

/// One partner's level, power and 25 attributes, by its place (from 0) in the list that `GetCardAmount` last made,
/// and the description banner of a class, which unfolds below them.
NodePtr CreateCardAttribute(int index, RoleId role);

/// The earlier details of an owned partner, as a scene of their own; the caller runs it in place of the running one.
ScenePtr CreateTeamPartnerDetailsScene(PartnerDbid partner);

}  // namespace kiv
