// The nodes and scenes that are the core's own.

#include "core/client_entries.h"
#include "engine/engine.h"
#include "standin/battles.h"
#include "standin/partners.h"
#include "standin/system.h"

namespace kiv::standin {
namespace {

constexpr Pair idleFrames{0, 59};
constexpr Pair cheerFrames{120, 179};
constexpr Pair strikeFrames{180, 199};
constexpr Pair flinchFrames{200, 214};

Action playOnce(Pair frames) { return act::playFrames(frames.x, frames.y); }

/// A partner shows its skill on a sparring golem a few times, while the hero cheers.
class SkillDemo final : public Layout {
public:
    SkillDemo(Partners& partners, PartnerDbid partner, RoleId role, std::function<void()> leave)
        : Layout("TalDemoScene"), leave_(std::move(leave)) {
        // The labels, icon and model below come from the card's key, while the skill's effect text
        // is asked for by the partner itself.
        const CardKeyUid card = partners.GetCardKeyUid(partner);
        label("labelEffect").setText(partners.skillEffect(partner));
        label("labelPartner").setText(partners.GetCardName(card));
        label("labelSkill").setText(partners.GetCardSkillName(card));
        sprite("spriteSkill").setPicture(partners.GetCardSkillIcon(card));

        const char* hero = role == RoleId::Mage ? "hero_mage" : role == RoleId::Archer ? "hero_archer" : "hero_warrior";
        place("nodeHero", hero, playOnce(cheerFrames));
        place("nodePartner", partners.GetCardModel(card),
              act::sequence({playOnce(idleFrames), playOnce(strikeFrames)}));
        // The foe's loop must last as long as the partner's, or the blows drift apart. The strike
        // is 5 frames longer than the flinch, so the foe waits those 5 frames after idling, shows
        // the impact and flinches until the strike ends.
        place("nodeFoe", "boss_2",
              act::sequence({playOnce(idleFrames), act::delay(secondsToImpact()), act::call([this] { impact(); }),
                             playOnce(flinchFrames)}));

        bind("pressedBack", [this] { finish(); });
        // Either the button or this timer ends the demo, whichever comes first.
        after(demoSeconds, [this] { finish(); });
    }

private:
    static constexpr double demoSeconds = 9;

    /// What keeps the foe's loop as long as the partner's.
    static double secondsToImpact() { return playOnce(strikeFrames).seconds() - playOnce(flinchFrames).seconds(); }

    void place(std::string_view outlet, const std::string& figure, Action motion) {
        // A figure without a model leaves its outlet empty, and the demo goes on without it.
        if (auto model = Model::create(figure)) node(outlet).add(std::move(model)).run(act::forever(std::move(motion)));
    }

    void impact() {
        node("nodeImpact").emplace<Particles>("sparks");
        play("impact");
    }

    void finish() {
        // Emptying leave_ before the call makes a second finish() do nothing, as when the timer
        // runs out after the button was pressed.
        if (const auto leave = std::exchange(leave_, {})) leave();
    }

    std::function<void()> leave_;
};

}  // namespace

NodePtr System::createActivityIndicatorLayer() {
    auto indicator = makeNode<Layout>("ActivityIndicatorLayer");
    indicator->setVisible(busy_);
    // The indicator follows busy_ on each frame, so the flag can change while the layer is on
    // show. The reference to the node is held by the node's own callback.
    indicator->everyFrame([this, &self = *indicator] { self.setVisible(busy_); });
    // Touches pass through while the indicator is hidden, since the layer may lie over working
    // screens.
    indicator->onTouch({.began = [this](const Touch&) { return busy_ ? Claim::Swallow : Claim::Pass; }});
    return indicator;
}

ScenePtr System::createBattleLoadingScene(CastleUid castle, CastleCatalog) { return battles().loadingScene(castle); }

ScenePtr System::createTalDemoScene(int demoType, RoleId role) {
    // Demo types are partner types shifted by a fixed offset, the value for None. Taking it off
    // gives the slot to show, so offset plus 2 means PartnerType 2.
    const PartnerDbid partner = partners().slot(PartnerType(demoType - demoTypeOf(PartnerType::None)));
    auto scene = makeNode<Scene>();
    // The page change goes through world.later() so that it does not happen inside the demo's own
    // button or timer callback.
    scene->emplace<SkillDemo>(partners(), partner, role,
                              [this] { world.later(0, [this] { world.client().ToTeamPartnerDetails(); }); });
    return scene;
}

}  // namespace kiv::standin
