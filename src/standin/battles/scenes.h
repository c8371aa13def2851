#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/layout/layout.h"
#include "standin/battles/fight.h"

/// What the stand-in shows in place of a battle. These screens decide nothing.
namespace kiv::standin {

NodePtr createLoadingScreen(const std::string& place, int scenery, std::function<void()> done);
/// Acts the fight out in a few blows. With `breakOff`, the player may leave it before its end.
NodePtr createArena(const Fight& fight, std::function<void()> done, std::function<void()> breakOff = {});

struct PartnerIntro {
    std::string name;
    std::string figure;
    std::string skill;
};
NodePtr createPartnerShow(const PartnerIntro& partner, std::function<void()> done);

enum class BattleExit { Map, Home, Continue, Again, Next, Summary, Strengthen, Skills, Partners, Summon };

struct ResultSheet {
    struct Prize {
        std::string icon;
        int grade = 1;
        int amount = 1;
    };

    std::string place;
    Outcome outcome;
    int exp = 0;
    int gold = 0;
    int newLevel = 0;  ///< 0 without a level-up.
    std::vector<Prize> prizes;
    std::vector<BattleExit> exits;
};

class ResultPanel final : public Layout {
public:
    /// `leave` is called once.
    ResultPanel(const ResultSheet& sheet, std::function<void(BattleExit)> leave);

    /// At the centre, behind the sheet: the client puts its backdrop and partner card here.
    Node& shareLayer() const { return node("nodeShare"); }
    /// Holds the sheet back until the player has seen what was added to the share layer last.
    void presentPartner(const std::string& name);
};

}  // namespace kiv::standin
