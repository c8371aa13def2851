#pragma once

#include <vector>

#include "core/ids.h"
#include "engine/scene/node.h"

namespace kiv {

/// A way to more battle power. A partner's kind is its type + 4.
enum class PowerGainKind {
    EquipLevel = 1,
    Strengthen = 2,
    Polish = 3,
    Skills = 4,
    AttackPartner = 5,
    EnhancePartner = 6,
    DisturbPartner = 7,
    VersusPartner = 8,
};

struct PowerGainEntry {
    PowerGainKind Type = PowerGainKind::EquipLevel;
    double Value = 0;
};

/// What the selected character could still gain, by kind; kinds with nothing to gain are left out.
std::vector<PowerGainEntry> powerGains();

/// The set that suits the player's chapter, and the power of its main attributes.
int RecommendedSetIndex();
double recommendedSetPower(int set, RoleId role);

/// One row of the get-stronger list, with a button that leads to the screen where it is done.
NodePtr CreateAtkUpInfo(PowerGainKind kind, double gain);

}  // namespace kiv
