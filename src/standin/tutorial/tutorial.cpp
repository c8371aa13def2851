/*
 * Directs the tutorial: it opens lessons, gives their gifts, closes steps and tells the mask
 * keeper what to point at. Each frame `update` asks `currentStep` for the step that waits, which
 * on the way opens a lesson that is due and sets the flags that need nobody. Screens set flags
 * through the same two sets, so a step ends equally well from either side. Progress lives in those
 * sets alone; `step_`, the frame count and the masks only describe the step being watched and
 * start afresh with each run.
 */
#include "standin/tutorial.h"

#include "core/client_entries.h"
#include "engine/scene/director.h"
#include "standin/account.h"
#include "standin/campaign.h"
#include "standin/characters.h"
#include "standin/equipment.h"
#include "standin/friends.h"
#include "standin/items.h"
#include "standin/partners.h"
#include "standin/system.h"
#include "standin/tasks.h"
#include "standin/tutorial/mask_keeper.h"

namespace kiv::standin {
namespace {

constexpr TutorialFlag lastFlag = 191;
constexpr CheckPointFlag firstCheckpoint = 2;
constexpr CheckPointFlag lastCheckpoint = 58;
/// How long a page or popup stays in view before its step is closed, so that its unlock animation can play.
constexpr int lookFrames = 90;
constexpr int giftStars = 2;

}  // namespace

Tutorial::Tutorial(World& owner) : Topic(owner, "tutorial") {}

// Defined here because the header only declares `MaskKeeper`, and `unique_ptr` needs the complete
// type to delete it.
Tutorial::~Tutorial() = default;

// The mask keeper comes first, since it checks the steps; a wrong pointer name thus fails at start
// and not in the middle of a lesson. `lessons_` must not change afterwards, because `step_` points
// into it.
void Tutorial::load() {
    masks_ = std::make_unique<MaskKeeper>(world);
    lessons_ = loadTable<Lesson>("tutorial.json");
    for (const Lesson& lesson : lessons_) {
        for (const LessonStep& step : lesson.steps) masks_->check(step);
    }
    declareKnobs();
}

void Tutorial::declareKnobs() {
    // "flag 12" sets 12 and "flag 12 0" clears it; "step 12" sets 11 and clears 12, so that 12 is
    // pending. Both stop the director, or it could close the flag again by itself; "guide on"
    // resumes it.
    const auto declare = [this](const char* single, const char* pair, std::set<int>& marks) {
        world.knob(single, "NUMBER [0|1]", [this, &marks](const KnobArgs& args) {
            marks.erase(args.number());
            if (args.numberOr(1, 1) != 0) marks.insert(args.number());
            directing_ = false;
        });
        world.knob(pair, "NUMBER", [this, &marks](const KnobArgs& args) {
            marks.insert(args.number() - 1);
            marks.erase(args.number());
            directing_ = false;
        });
    };
    declare("flag", "step", flags_);
    declare("checkpoint", "checkpoint-step", checkpoints_);

    world.knob("guide", "on|off|skip|done", [this](const KnobArgs& args) {
        if (args.word() == "on" || args.word() == "off") {
            directing_ = args.word() == "on";
        } else if (args.word() == "skip") {
            SetSkipGuide();
        } else if (args.word() == "done") {
            seed(Profile::Veteran);
        } else {
            throw Error("that is no state of the guide");
        }
    });
}

void Tutorial::serialize(Archive& a) {
    // The gifts already given are saved with the flags, or a step still open would give them again
    // after a restart.
    a("flags", flags_)("checkpoints", checkpoints_)("gifts", giftsGiven_)("lastGift", lastGift_)("skipped", skipped_);
}

void Tutorial::seed(Profile profile) {
    if (profile != Profile::Veteran) return;
    for (TutorialFlag flag = 1; flag <= lastFlag; ++flag) flags_.insert(flag);
    for (CheckPointFlag checkpoint = firstCheckpoint; checkpoint <= lastCheckpoint; ++checkpoint) {
        checkpoints_.insert(checkpoint);
    }
}

void Tutorial::SetTutorialComplete(TutorialFlag flag) {
    // Setting a flag twice is harmless: only the first time counts as a change.
    if (flags_.insert(flag).second) world.changed();
}

void Tutorial::SetCheckPoint(CheckPointFlag checkpoint) {
    if (checkpoints_.insert(checkpoint).second) world.changed();
}

// Skipping closes steps through `isFulfilled` and stops the masks. Gifts are still given, and
// banner steps still wait for their screen.
void Tutorial::SetSkipGuide() {
    skipped_ = true;
    world.changed();
}

void Tutorial::catchUp() {
    // `step_` stays as it was, so the next `update` still notices the new step and resets the
    // masks.
    if (directing_) currentStep();
}

void Tutorial::update() {
    const bool playing = directing_ && account().loggedIn() && !characters().all().empty();
    // `step_` must still hold last frame's step during this call: `isFulfilled` uses it to tell
    // whether the masks and the frame count belong to the step it is asked about.
    const LessonStep* step = playing ? currentStep() : nullptr;
    if (step != step_) {
        masks_->reset();
        framesAtGoal_ = 0;
        // Screens end the sequence after the steps that they close, but know nothing of those closed here.
        if (playing && !step) world.client().endGuideSequence();
        step_ = step;
    }
    if (!step) return;

    // Once the goal has been seen, the count runs on even if the player leaves. The first sight
    // makes it 1, and the update after it has reached 90 closes the step.
    if (framesAtGoal_ > 0 || isAtGoal(*step)) ++framesAtGoal_;
    if (skipped_ || framesAtGoal_ > 0) {
        masks_->reset();
    } else {
        masks_->follow(*step, {system().GetSceneType(), lastGift_, characters().currentRole()});
    }
}

std::set<int>& Tutorial::marksOf(const Lesson& lesson) { return lesson.checkpoints ? checkpoints_ : flags_; }

const Lesson* Tutorial::currentLesson() {
    for (const Lesson& lesson : lessons_) {
        const std::set<int>& marks = marksOf(lesson);
        // A lesson from 5 to 8 has four flags. With 5 and 6 set the count is 2, at most 8 - 5 = 3,
        // so it is under way; with all four set it is finished.
        const auto set = std::distance(marks.lower_bound(lesson.first), marks.upper_bound(lesson.last));
        if (marks.contains(lesson.first) && set <= lesson.last - lesson.first) return &lesson;
    }
    for (const Lesson& lesson : lessons_) {
        const bool due = lesson.after == 0 || campaign().passed(lesson.after);
        // Reached only when no lesson is under way, which keeps them to one at a time. If `first`
        // was set already, the lesson has been completed and is passed by.
        if (!due || !marksOf(lesson).insert(lesson.first).second) continue;
        // The next lesson is opened without a look at its own `after`. It waits its turn, because
        // the search above takes the earlier row first. The pointer past the last row is formed
        // but never followed.
        if (const Lesson* next = &lesson + 1; lesson.opensNext && &lesson != &lessons_.back()) {
            marksOf(*next).insert(next->first);
        }
        world.changed();
        return &lesson;
    }
    return nullptr;
}

// Each round sets a flag or finishes with a lesson, so one call can close several steps. With 5
// set, no step for 6 and a passed-over step at 7, it sets 6 and 7 and goes on to 8.
const LessonStep* Tutorial::currentStep() {
    while (const Lesson* lesson = currentLesson()) {
        std::set<int>& marks = marksOf(*lesson);
        int flag = lesson->first;
        while (flag <= lesson->last && marks.contains(flag)) ++flag;
        // Happens when a lesson opens whose later flags were all set beforehand; the next round
        // then finds it complete.
        if (flag > lesson->last) continue;

        if (const LessonStep* step = lesson->stepFor(flag)) {
            // Gifts come before the test, so that a step which closes at once still gives them.
            giveGifts(*step);
            if (!isFulfilled(*step, marks)) return step;
        }
        marks.insert(flag);
        world.changed();
    }
    return nullptr;
}

void Tutorial::giveGifts(const LessonStep& step) {
    // `currentStep` calls this in every frame in which the step waits; the set makes the gifts
    // come only once.
    if (!step.hasGifts() || !giftsGiven_.insert(step.flag).second) return;
    const RoleId role = characters().currentRole();
    // If a step gives several pieces, `lastGift_` keeps the last one added, and pointers marked
    // `atGift` look for that one.
    if (step.gear != EquipPart::None) lastGift_ = equipment().add(Equipment::templateFor(role, step.gear, giftStars));
    if (step.sealedWeapon) {
        lastGift_ = equipment().add(Equipment::polishLesson(role));
        equipment().edit(lastGift_)->isNew = false;  // Or the one-key change would put it on first.
    }
    if (step.piece) lastGift_ = equipment().add(step.piece);
    if (step.piecesOf) {
        items().grant(Partners::pieceItem(step.piecesOf), partners().GetPartnerCallPieceNum(step.piecesOf));
    }
    for (const auto& [item, amount] : step.items) items().grant(item, amount);
    // Role 2 takes `classItems[1]`. A role without a list gets nothing from here.
    if (const int role = raw(characters().currentRole()); role >= 1 && role <= std::ssize(step.classItems)) {
        for (const auto& [item, amount] : step.classItems[role - 1]) items().grant(item, amount);
    }
    if (step.task != 0) tasks().handOut(step.task);
    if (const OtherPlayer* teammate = friends().findPlayer(step.friendOffer)) {
        friends().setTeammate(teammate->accId);
        offerFriendOutsideBattle();
    }
    items().flushCurrencyEvents();
    world.changed();
}

void Tutorial::offerFriendOutsideBattle() {
    constexpr double retrySeconds = 1;
    // The first try also waits a second. During a battle or a scene change it arms itself again.
    world.later(retrySeconds, [this] {
        if (system().GetSceneType() == SceneType::Battle || director().sceneChangePending()) {
            return offerFriendOutsideBattle();
        }
        world.client().AddMatchFriendTips();
    });
}

bool Tutorial::isAtGoal(const LessonStep& step) {
    if (step.closer == Closer::Page) return raw(system().GetSceneType()) == step.value;
    return !step.target.empty() && MaskKeeper::shows(step.target);
}

bool Tutorial::isFulfilled(const LessonStep& step, const std::set<int>& marks) {
    // Tested before the skip, so that nothing here closes a banner step; only setting its flag
    // does.
    if (step.closer == Closer::Banner) return false;
    const bool watched = &step == step_;
    if (skipped_ || step.closer == Closer::PassedOver) return true;
    // A step that is stuck is closed too, or it would hold up all the lessons after it.
    if (watched && (masks_->stuck() || framesAtGoal_ >= lookFrames)) return true;

    switch (step.closer) {
        case Closer::Stage: return campaign().frontier(CastleCatalog::Normal) > step.value;
        case Closer::Task: return tasks().GetTaskIfCanGetAward(TaskId(step.value)) != TaskAwardState::Unfinished;
        case Closer::Press: return watched && masks_->goalPressed();
        // If step 6 waits for 8, setting 8 closes 6; 7 is then dealt with next, and 8 is already
        // done.
        case Closer::Flag: return marks.contains(step.value);
        case Closer::Deployed: {
            const PartnerId kind(step.value);
            return partners().GetCardUid(partners().confirmedSlot(partners().GetPartnerType(kind))) == kind;
        }
        // Screen, page and shown steps end here early only if the player already owns the partner
        // whose pieces were given.
        default: return step.piecesOf && partners().owns(step.piecesOf);
    }
}

}  // namespace kiv::standin
