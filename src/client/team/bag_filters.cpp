#include "client/screen.h"
#include "client/team/team.h"

namespace kiv {
namespace {

struct FilterChoice {
    const char* press;
    int value;
};

/// The values from `closed` to `open` of `EquipGoodIndex` belong to one filter.
struct FilterKind {
    const char* layout;
    const char* toggle;
    int closed;
    int open;
    std::string_view chosen;
    std::vector<FilterChoice> choices;
};

/// A drop-down whose state and choice live in `EquipGoodIndex`.
class BagFilter final : public Layout {
public:
    explicit BagFilter(const FilterKind& kind) : Layout(kind.layout) {
        play("normal");
        bind(kind.toggle, [this, closed = kind.closed, open = kind.open] {
            if (globals.EquipGoodIndex == open) return close(closed);
            if (globals.EquipGoodIndex < closed || globals.EquipGoodIndex > open) return;
            play("app");
            playSound("UI_click_pop");
            globals.EquipGoodIndex = open;
        });
        for (const FilterChoice& choice : kind.choices) {
            bind(choice.press, [this, value = choice.value, chosen = kind.chosen] {
                close(value);
                dispatch(chosen);
            });
        }
        // The open list lies over icons.
        Node& list = node("nodeChoices");
        list.onTouch(
            {.began = [&list](const Touch& touch) { return list.hit(touch.position) ? Claim::Swallow : Claim::Pass; }});
    }

private:
    void close(int value) {
        play("disapp");
        playSound("UI_close");
        globals.EquipGoodIndex = value;
    }
};

}  // namespace

NodePtr CreateTeamItemEquipScreen() {
    return makeNode<BagFilter>(FilterKind{"TeamItemEquipScreen",
                                          "pressedTeamEquipChoose",
                                          bagFilter::classClosed,
                                          bagFilter::classOpen,
                                          event::chooseEquipType,
                                          {{"onClickedTeamEquipWarrior", raw(RoleId::Warrior)},
                                           {"onClickedTeamEquipMaster", raw(RoleId::Mage)},
                                           {"onClickedTeamEquipArcher", raw(RoleId::Archer)},
                                           {"onClickedTeamEquipAll", bagFilter::allClasses}}});
}

NodePtr CreateTeamItemScreen() {
    return makeNode<BagFilter>(FilterKind{"TeamItemScreen",
                                          "pressedTeamItemChoose",
                                          bagFilter::kindClosed,
                                          bagFilter::kindOpen,
                                          event::chooseItemType,
                                          {{"onClickedTeamItemSoul", bagFilter::soul},
                                           {"onClickedTeamItemEquip", bagFilter::equip},
                                           {"onClickedTeamItemCandy", bagFilter::candy},
                                           {"onClickedTeamItemChange", bagFilter::change},
                                           {"onClickedTeamItemFunction", bagFilter::function},
                                           {"onClickedTeamItemAll", bagFilter::allKinds}}});
}

}  // namespace kiv
