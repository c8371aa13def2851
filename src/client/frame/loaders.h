#pragma once

#include <string>
#include <string_view>

#include "core/ids.h"
#include "engine/layout/layout.h"
#include "engine/ui/model.h"

namespace kiv {

/// The animation of the frames `prefix` + 0 to `last`. It is built once and shared until a scene switch empties the
/// cache, so the delay that one caller sets stays for the next. The sheet is found from the first frame's name.
FrameAnimationPtr GetCacheAnimation(std::string_view sheet, const std::string& prefix, int last);
/// Plays that animation on a sprite for ever, at a delay per frame.
void loopCacheAnimation(Sprite& sprite, const std::string& prefix, int last, double delay);
/// Shows the sprite with that looping animation, or hides it.
void setStreamer(Sprite& sprite, bool due, const std::string& prefix, int last, double delay);

/// Loads a layout that needs no code but one timeline.
std::unique_ptr<Layout> playing(std::string_view layout, std::string_view timeline);
/// Plays a timeline if the layout has it.
void LayoutRunAnimate(Layout& screen, std::string_view timeline);
/// The same for any node; one that is no layout has no timelines.
void UiLayoutRunAnimate(Node& node, std::string_view timeline);

namespace motion {
inline constexpr int idle = 2;
inline constexpr int show = 3;
inline constexpr int altShow = 4;
}  // namespace motion

/// How the show motion (S) is mixed into idling (I).
enum class LoopPattern {
    ShowSecond = 0,  ///< I S I I I I I
    ShowThird = 1,   ///< I I S I I I
    ShowFirst = 2,   ///< S I I I I
};

/// How the pieces of a character stand and move.
struct ModelStyle {
    float scale = 1;
    float globalZ = 0;
    LoopPattern pattern = LoopPattern::ShowSecond;
    bool alt = false;  ///< Plays the alternative show motion.
};

/// The weapon's motion set, and which of each piece's two model files goes with it. Set 0 means no model at all.
struct WeaponMotion {
    int set = 0;
    bool useSecondModel = false;
};

WeaponMotion weaponMotion(EquipId weapon);
/// The selected character's weapon, off-hand, body and head, as far as they are worn.
std::vector<EquipId> modelledPieces();

/// Adds one piece's model, with its flowing texture and bound effect, standing still. Null if it has no model.
Model* addEquipModel(Node& parent, bool useSecondModel, EquipId piece, float scale, float globalZ);
/// Adds one piece's model with its looping motion.
void LoadPlayerEquip3D(Node& parent, bool useSecondModel, EquipId piece, int motionSet, ModelStyle style);
/// Adds the selected character's worn pieces, moving in step. Without a weapon there is no model.
void LoadPlayerModel(Node& parent, ModelStyle style);

/// Adds a partner's idling model, and raises `parent` by the partner's offset. Null if it has no model.
Model* LoadCardModel(Node& parent, CardKeyUid card);

/// Adds a career's emblem, which shows off and idles for ever. Null if the career has none.
Model* addCareerEmblem(Node& holder, CareerId career);

/// Plays a range {first, last} of a model's frames.
Action Load3DAction(Pair frames, bool loop);

}  // namespace kiv
