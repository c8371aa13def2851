#include "client/login/login.h"
#include "client/rank/rank.h"
#include "client/screen.h"
#include "client/team/team.h"

namespace kiv {
namespace {

struct ClassDisplay {
    const char* timeline;
    const char* banner;
};

/// Any class but the mage and the archer is shown as a warrior.
RoleId shownClass(RoleId role) { return role == RoleId::Mage || role == RoleId::Archer ? role : RoleId::Warrior; }

ClassDisplay displayOf(RoleId role) {
    switch (role) {
        case RoleId::Mage: return {"MasterEject", "nodeMasterMarquee"};
        case RoleId::Archer: return {"ArcherEject", "nodeArcherMarquee"};
        default: return {"WarriorEject", "nodeWarroirMarquee"};
    }
}

/// Another player's character, as the core has just loaded it. Every figure is read before anything selects the
/// player's own character again, which only the closing touch does.
class PlayerDetail final : public Dialog {
public:
    explicit PlayerDetail(RoleId role) : Dialog("PlayerRankPlayerDetail") {
        const std::string name = kivDocInfo->getStringBySelector(StringSelector::RankedPlayerName);
        const RoleId shown = shownClass(role);
        const ClassDisplay display = displayOf(shown);
        play(display.timeline);
        node(display.banner).setChild(CreateChoiceRoleMarquee(shown));

        label("txtCurrentLevel").setText(kivPlayerInfo->getLevel());
        showCharacterFigures(*this, CharacterFigures::Main);
        label("playerName").setText(name);
        showCharacterFigures(*this, CharacterFigures::Secondary);
        onTapAnywhere([this] {
            kivPlayerInfo->setPlayerRole(kivPlayerInfo->getCurrentPlayerRole());
            dismissAtOnce();
        });
    }
};

}  // namespace

NodePtr createPlayerDetailLayer(RoleId role, int) { return makeNode<PlayerDetail>(role); }

}  // namespace kiv
