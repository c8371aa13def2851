/*
 * Builds the loading screen, the fight and the partner's entrance, each an Interlude that hands
 * control back through its callback. The fight is only a performance: its outcome arrives settled
 * in the Fight, and Arena queues a fixed script of alternating blows that drains both life bars to
 * the percentages given there.
 */
#include "engine/engine.h"
#include "standin/battles/scenes.h"

namespace kiv::standin {
namespace {

constexpr int blowsEach = 3;
constexpr double blowSeconds = 0.45;
constexpr float lunge = 46;

// The same frame numbers drive every figure, so each model's animation has to keep to these
// ranges.
Action idle() { return act::forever(act::playFrames(0, 59)); }
Action cheer() { return act::playFrames(120, 179); }
Action strike() { return act::playFrames(180, 199); }
Action flinch() { return act::playFrames(200, 214); }
Action fall() { return act::playFrames(215, 244); }

Model& addFigure(Node& holder, const std::string& figure) {
    auto model = Model::create(figure);
    // A figure whose model cannot be created is replaced by boss_2, which therefore has to exist.
    Model& added = holder.add(model ? std::move(model) : Model::create("boss_2"));
    added.run(idle());
    return added;
}

void perform(Model& model, Action motion) {
    // The idle motion runs forever, so it must be stopped first or it would play along with the
    // new one.
    model.stopActions();
    model.run(act::sequence({std::move(motion), idle()}));
}

/// Calls `done` once: after its time, or when its button is pressed.
class Interlude : public Layout {
public:
    Interlude(std::string_view layout, std::function<void()> done) : Layout(layout), done_(std::move(done)) {
        swallowTouches();
    }

    void finish() {
        // The exchange empties done_ before the call, so a later finish does nothing. The
        // temporary owns the function meanwhile, so the callback may replace and destroy this
        // interlude.
        if (done_) std::exchange(done_, {})();
    }

private:
    std::function<void()> done_;
};

class Arena final : public Interlude {
public:
    Arena(const Fight& fight, std::function<void()> done, std::function<void()> breakOff)
        : Interlude("StandInArena", std::move(done)),
          hero_(placeSide("Hero", fight.hero, fight.outcome.heroLeft, 1)),
          foe_(placeSide("Foe", fight.foe, fight.outcome.foeLeft, -1)) {
        sprite("scenery").setPicture(format("battle_scenery_%d", fight.scenery));
        label("place").setText(fight.place);
        for (std::size_t i = 0; i < fight.companions.size(); ++i) {
            // Companions for whom the layout has no holder are left out.
            if (Node* holder = find(format("companion%d", i + 1))) addFigure(*holder, fight.companions[i]);
        }
        bind("pressedSkip", [this] { finish(); });
        // This must precede the bind below, which moves breakOff away and leaves it unfit for the
        // test.
        node("btnBreakOff").setVisible(static_cast<bool>(breakOff));
        bind("pressedBreakOff", [breakOff = std::move(breakOff)] {
            if (breakOff) breakOff();
        });

        // The loser opens, so that the winner has the last blow.
        Side& winner = fight.outcome.won() ? hero_ : foe_;
        Side& loser = fight.outcome.won() ? foe_ : hero_;
        std::vector<Action> script{act::delay(0.3)};
        for (int blow = 1; blow <= blowsEach; ++blow) {
            script.push_back(blowOf(loser, winner, blow));
            script.push_back(blowOf(winner, loser, blow));
        }
        // The capture refers to the member hero_ or foe_ itself, not to the local reference, so it
        // still holds when the script runs after the constructor.
        script.push_back(act::call([&winner] { perform(winner.model, cheer()); }));
        script.push_back(act::delay(0.9));
        script.push_back(act::call([this] { finish(); }));
        // Unskipped, the script takes 0.3 + 6 * 0.45 + 0.9 = 3.9 seconds.
        run(act::sequence(std::move(script)));
    }

private:
    struct Side {
        Node& place;
        Model& model;
        ProgressBar& life;
        int power;
        int lifeAtEnd;
        float facing;
    };

    Side placeSide(const std::string& side, const Fighter& fighter, int lifeAtEnd, float facing) {
        label("name" + side).setText(fighter.name);
        Model& model = addFigure(node("figure" + side), fighter.figure);
        return {node("place" + side), model, bar("life" + side), fighter.power, lifeAtEnd, facing};
    }

    Action blowOf(Side& attacker, Side& target, int blow) {
        const auto swing = [&attacker] {
            perform(attacker.model, strike());
            const Vec2 step{lunge * attacker.facing, 0};
            attacker.place.run(act::sequence(
                {act::eased(Ease::In, act::moveBy(0.2, step)), act::eased(Ease::Out, act::moveBy(0.22, step * -1))}));
        };
        // The hit lands at 0.2 seconds, when the lunge is at its farthest. The way back ends at
        // 0.42, before the next blow starts at 0.45, so the moves do not pile up.
        return act::sequence({act::call(swing), act::delay(0.2),
                              act::call([this, &target, blow] { hit(target, blow); }), act::delay(blowSeconds - 0.2)});
    }

    // Here lost is the total after this blow. A target that ends at 40 percent loses 60 * 1 * 2 /
    // 12 = 10, then 30, then 60, so its bar stops at 90, 70 and 40.
    void hit(Side& target, int blow) {
        // Each blow is heavier than the one before.
        const float lost =
            static_cast<float>((100 - target.lifeAtEnd) * blow * (blow + 1)) / (blowsEach * (blowsEach + 1));
        const float damage = lost - (100 - target.life.percent());
        target.life.run(act::fillTo(0.15, 100 - lost));
        // The fall is run without perform, which would put the beaten figure back on its feet in
        // the idle motion.
        if (blow == blowsEach && target.lifeAtEnd == 0) {
            target.model.stopActions();
            target.model.run(fall());
        } else {
            perform(target.model, flinch());
        }

        Layout& number = target.place.emplace<Layout>("StandInBlow");
        // Ten percent off a target with a power of 3700 shows as 1000. An unhurt winner loses
        // nothing, yet the number never drops below 1.
        number.label("damage").setText(
            std::to_string(std::max(1, static_cast<int>(damage * static_cast<float>(target.power) / 37))));
        number.play(&target == &hero_ ? "taken" : "dealt", [&number] { number.remove(); });
    }

    Side hero_;
    Side foe_;
};

}  // namespace

NodePtr createLoadingScreen(const std::string& place, int scenery, std::function<void()> done) {
    auto screen = makeNode<Interlude>("StandInLoading", std::move(done));
    screen->sprite("scenery").setPicture(format("battle_scenery_%d", scenery));
    screen->label("place").setText(place);
    screen->play("load", [&loading = *screen] { loading.finish(); });
    return screen;
}

NodePtr createArena(const Fight& fight, std::function<void()> done, std::function<void()> breakOff) {
    return makeNode<Arena>(fight, std::move(done), std::move(breakOff));
}

NodePtr createPartnerShow(const PartnerIntro& partner, std::function<void()> done) {
    auto screen = makeNode<Interlude>("StandInPartnerShow", std::move(done));
    screen->label("partnerName").setText(partner.name);
    screen->label("skill").setText(partner.skill);
    perform(addFigure(screen->node("figure"), partner.figure), cheer());
    const auto finish = [&show = *screen] { show.finish(); };
    screen->bind("pressedSkip", finish);
    // Whichever comes first, the button or the timer, ends the show.
    screen->after(2.2, finish);
    return screen;
}

}  // namespace kiv::standin
