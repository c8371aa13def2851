#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/campaign.h"
#include "engine/base/random.h"

namespace kiv::standin {

struct Stage;

struct Outcome {
    CastleStarMask stars = 0;  ///< None for a loss.
    int score = 0;
    int heroLeft = 0;  ///< Per cent of the hit points.
    int foeLeft = 0;

    bool won() const { return stars != 0; }
};

/// Enough power always wins, and plenty earns every star; a little too little still has a chance.
Outcome rollOutcome(const Stage& stage, int power, int powerNeeded, Random& random);
/// Figures that go with these stars.
Outcome outcomeWith(const Stage& stage, CastleStarMask stars);

struct Fighter {
    std::string name;
    std::string figure;
    int power = 0;
};

/// A battle whose end is already decided.
struct Fight {
    std::string place;
    int scenery = 1;  ///< 1 to 6.
    Fighter hero;
    Fighter foe;
    std::vector<std::string> companions;  ///< Their figures.
    Outcome outcome;
};

/// What the last battle brought.
struct BattleReport {
    struct Drop {
        EquipDbid piece;  ///< None for an item.
        ItemId id = 0;
        int amount = 0;
    };
    /// A partner as it stood before the battle.
    struct Partner {
        PartnerDbid dbid;
        int level = 0;
        int exp = 0;
        int gain = 0;
    };

    int stars = -1;
    int exp = 0;
    int gold = 0;
    std::array<Partner, 3> partners;
    std::vector<Drop> drops;
};

}  // namespace kiv::standin
