// The type filter of the partner lists, and the hint line above them.

#include "client/partners/partners.h"
#include "client/screen.h"

namespace kiv {
namespace {

/// `PartnerIndex` while the choices are unfolded; the lists then show every type.
constexpr int filterUnfolded = 5;

/// A toggle that unfolds the five choices. A choice folds them, stores the type and has the lists rebuilt at once.
class TypeFilter final : public Layout {
public:
    TypeFilter() : Layout("TeamPartnerScreen") {
        play("normal");
        bind("pressedTeamPartnerChoose", [this] {
            const bool unfolded = globals.PartnerIndex == filterUnfolded;
            play(unfolded ? "disapp" : "app");
            playSound(unfolded ? "UI_close" : "UI_click_pop");
            // Folding without a choice leaves the lists as they are, until they are next rebuilt with all types.
            globals.PartnerIndex = unfolded ? 0 : filterUnfolded;
        });
        choose("onClickedTeamPartnerAll", PartnerType::None);
        choose("onClickedTeamPartnerAttack", PartnerType::Attack);
        choose("onClickedTeamPartnerEnhance", PartnerType::Enhance);
        choose("onClickedTeamPartnerDisturb", PartnerType::Disturb);
        choose("onClickedTeamPartnerVs", PartnerType::Versus);
    }

private:
    void choose(std::string_view callback, PartnerType type) {
        bind(callback, [this, type] {
            playSound("UI_close");
            play("disapp");
            globals.PartnerIndex = raw(type);
            dispatch(event::choosePartnerType);
        });
    }
};

}  // namespace

NodePtr CreateTeamPartnerScreen() { return makeNode<TypeFilter>(); }

NodePtr createTeamPartnerMarquee() {
    auto hint = playing("TeamPartnerMarquee", "normal");
    hint->label("label").setText(language(5249));
    return hint;
}

}  // namespace kiv
