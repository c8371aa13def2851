#pragma once

#include "core/system.h"
#include "core/tasks.h"
#include "core/tutorial.h"
#include "standin/archive.h"

namespace kiv::standin {

/// A row of `tutorial_pointers.json`: one control that the guide can point at.
struct Pointer {
    std::string name;
    /// Layouts, outlets or button callbacks, each inside the one before, joined by "/". "{class}" stands for the
    /// player's class: Warrior, Mage or Archer.
    std::string target;
    GuideStep guideStep = 0;
    float shift = 0;  ///< Makes up for a `guideStep` whose ring stands to one side of its target.
    int tag = 0;      ///< By which the guided screen removes the mask.
    /// The page on which alone it points, and the page on which it is needless.
    SceneType on = SceneType::None;
    SceneType notOn = SceneType::None;
    std::string onceShown;  ///< It points only while a match of this path is on show too.
    /// It points only while a match of this path is a selected tab: it leads through tabs in turn.
    std::string whileSelected;
    bool atGift = false;  ///< Of several matches it takes the icon of the piece that was given last.
    double pause = 0;     ///< Seconds in which the player may first look at what is on show.

    void serialize(Archive& a);
    void check() const;
};

/// What closes a step.
enum class Closer {
    Screen,      ///< A screen sets the flag when the player has done the guided action.
    Banner,      ///< The same, for an announcement. It waits however long the player takes to get there.
    Stage,       ///< The campaign is past stage `value`, or the player has looked at its popup `target`.
    Task,        ///< The player has done what task `value` asks for.
    Press,       ///< The first of its pointers is followed.
    Page,        ///< The player has looked at the page whose scene type is `value`.
    Shown,       ///< The layout `target` has been on show.
    Deployed,    ///< The partner kind `value` stands in a battle slot.
    Flag,        ///< A screen sets the later flag `value` of the lesson, at the end of the way that this step shows.
    PassedOver,  ///< It `needs` a screen that does not exist yet.
};

struct LessonStep {
    int flag = 0;  ///< The flag, or checkpoint, whose setting ends the step.
    Closer closer = Closer::PassedOver;
    int value = 0;
    std::string target;
    std::string needs;
    /// The way to the goal, from the goal backwards. The guide points at the first that the player can use.
    std::vector<std::string> pointers;

    // What the player is given for it.
    EquipPart gear = EquipPart::None;  ///< A better piece for that slot.
    bool sealedWeapon = false;         ///< The class's weapon for the polish lesson.
    EquipId piece;                     ///< A piece of that template, to take apart.
    PartnerId piecesOf;                ///< The pieces that summon that partner.
    std::vector<Pair> items;
    /// Items by the player's class: warrior, mage, archer.
    std::vector<std::vector<Pair>> classItems;
    /// A task that the step hands out, which would not be given otherwise.
    TaskId task = 0;
    /// A player whom the step offers as a friend, as a co-op match would.
    std::string friendOffer;

    bool hasGifts() const {
        return gear != EquipPart::None || sealedWeapon || piece || piecesOf || !items.empty() || !classItems.empty() ||
               task != 0 || !friendOffer.empty();
    }

    void serialize(Archive& a);
};

/// A row of `tutorial.json`: a run of flags, or of checkpoints, that are set in order. Those that have no step are
/// read by no screen, and are never left pending.
struct Lesson {
    std::string about;
    CastleUid after = 0;  ///< It opens once this stage is passed.
    bool checkpoints = false;
    bool opensNext = false;  ///< The lesson after it opens at the same moment, so that their banners follow each other.
    int first = 0;           ///< Setting this one opens the lesson.
    int last = 0;
    std::vector<LessonStep> steps;

    const LessonStep* stepFor(int flag) const;

    void serialize(Archive& a);
    void check() const;
};

}  // namespace kiv::standin
