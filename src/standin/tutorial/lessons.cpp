/*
 * Turns the rows of the tutorial's tables into `Pointer`, `LessonStep` and `Lesson` objects and
 * states the rules that a row must keep. The `serialize` methods name the columns; the `check`
 * methods throw `Error` for a row that would leave the director without a target or an end.
 * `Lesson::stepFor` is how the director gets from a pending flag to its step.
 */
#include "standin/tutorial/lessons.h"

#include <algorithm>

namespace kiv::standin {
namespace {

Closer closerNamed(const std::string& name) {
    static const std::map<std::string, Closer> closers{
        {"screen", Closer::Screen},     {"banner", Closer::Banner},
        {"stage", Closer::Stage},       {"press", Closer::Press},
        {"page", Closer::Page},         {"shown", Closer::Shown},
        {"deployed", Closer::Deployed}, {"passed over", Closer::PassedOver},
        {"task", Closer::Task},         {"flag", Closer::Flag},
    };
    const auto found = closers.find(name);
    if (found == closers.end()) throw Error(format("nothing called \"%s\" closes a step", name));
    return found->second;
}

}  // namespace

void Pointer::serialize(Archive& a) {
    a("name", name)("target", target)("guideStep", guideStep)("tag", tag)("on", on)("notOn", notOn);
    a("onceShown", onceShown)("whileSelected", whileSelected)("atGift", atGift)("shift", shift)("pause", pause);
}

void Pointer::check() const {
    if (name.empty() || target.empty()) throw Error("a pointer needs a name and a target");
    if (tag < 1 || tag > 10) throw Error("a mask's tag runs from 1 to 10");
}

void LessonStep::serialize(Archive& a) {
    std::string closedBy;
    a("flag", flag)("closedBy", closedBy)("value", value)("target", target)("needs", needs)("pointers", pointers);
    a("gear", gear)("sealedWeapon", sealedWeapon)("piece", piece)("piecesOf", piecesOf)("items", items);
    a("classItems", classItems)("task", task)("friendOffer", friendOffer);
    // The archive fills `closedBy` first; only then can the word become a `Closer`. An unknown
    // word throws.
    closer = closerNamed(closedBy);
}

// Null means that the flag has no step. The result points into `steps`, so it lasts only as long
// as that vector stays unchanged.
const LessonStep* Lesson::stepFor(int flag) const {
    const auto found = std::ranges::find(steps, flag, &LessonStep::flag);
    return found == steps.end() ? nullptr : &*found;
}

void Lesson::serialize(Archive& a) {
    a("about", about)("after", after)("checkpoints", checkpoints)("opensNext", opensNext);
    a("first", first)("last", last)("steps", steps);
}

void Lesson::check() const {
    if (first < 1 || last <= first) throw Error("a lesson needs at least two flags");
    for (const LessonStep& step : steps) {
        // `first` is set by opening the lesson, so no step may wait on it: a lesson from 5 to 8
        // takes steps 6, 7 and 8.
        if (step.flag <= first || step.flag > last) throw Error(format("step %d lies outside its lesson", step.flag));
        // The director works on the lowest flag that is unset, so an earlier flag would already be
        // set and close the step at once.
        if (step.closer == Closer::Flag && (step.value <= step.flag || step.value > last)) {
            throw Error(format("step %d waits for a flag that does not follow it in its lesson", step.flag));
        }
        if ((step.closer == Closer::PassedOver) == step.needs.empty()) {
            throw Error(
                format("step %d must name the screen that it needs if, and only if, it is passed over", step.flag));
        }
    }
}

}  // namespace kiv::standin
