#pragma once

#include <memory>

#include "core/tutorial.h"
#include "standin/topic.h"

namespace kiv::standin {

class MaskKeeper;
struct Lesson;
struct LessonStep;

/// The tutorial's flags and its director. Lessons open one at a time as the campaign advances; the director points
/// at what each step asks for, and closes the steps that no screen closes.
class Tutorial : public Topic, public virtual TutorialData {
public:
    explicit Tutorial(World& owner);
    ~Tutorial();

    void load() override;
    void serialize(Archive& a) override;
    void seed(Profile profile) override;
    void update() override;

    /// Opens the lesson that has become due now, instead of at the end of the frame.
    void catchUp();

    bool GetIsTutorialComplete(TutorialFlag flag) override { return flags_.contains(flag); }
    void SetTutorialComplete(TutorialFlag flag) override;
    bool GetCheckPoint(CheckPointFlag checkpoint) override { return checkpoints_.contains(checkpoint); }
    void SetCheckPoint(CheckPointFlag checkpoint) override;
    bool GetSkipGuide() override { return skipped_; }
    void SetSkipGuide() override;

private:
    void declareKnobs();
    std::set<int>& marksOf(const Lesson& lesson);
    /// The lesson under way, or else the first that is due, which it opens.
    const Lesson* currentLesson();
    /// The step that now waits for the player; those before it that need nobody are closed on the way.
    const LessonStep* currentStep();
    void giveGifts(const LessonStep& step);
    /// Offers the teammate of the step as a co-op match would, once no battle is on show.
    void offerFriendOutsideBattle();
    bool isAtGoal(const LessonStep& step);
    bool isFulfilled(const LessonStep& step, const std::set<int>& marks);

    std::vector<Lesson> lessons_;
    std::set<TutorialFlag> flags_;
    std::set<CheckPointFlag> checkpoints_;
    std::set<TutorialFlag> giftsGiven_;
    EquipDbid lastGift_;
    bool skipped_ = false;

    /// A tester who sets a flag by hand wants the screens left alone.
    bool directing_ = true;
    const LessonStep* step_ = nullptr;
    int framesAtGoal_ = 0;
    std::unique_ptr<MaskKeeper> masks_;
};

}  // namespace kiv::standin
