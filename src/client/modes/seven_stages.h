#pragma once

#include "client/frame/cameras.h"
#include "core/ids.h"
#include "engine/layout/layout.h"
#include "engine/ui/scroll_view.h"

namespace kiv {

/// The seven gates of the seven-stage battle, fought in order, each with a chest behind it.
namespace seven {
inline constexpr CastleUid first = castle::firstSevenStage;
inline constexpr CastleUid last = first + 6;
/// Before the first: no gate is passed.
inline constexpr CastleUid nonePassed = first - 1;
/// After the last: every gate is passed, and no gate can be fought.
inline constexpr CastleUid allPassed = last + 1;
inline constexpr int cameraFlag = camera::sevenStage;

inline bool isGate(CastleUid castle) { return castle >= first && castle <= last; }
/// A gate's number, 1 to 7.
inline int gateOf(CastleUid castle) { return castle - nonePassed; }
/// What a screen shows for an id that is no gate: the first gate.
inline CastleUid gateOrFirst(CastleUid castle) { return isGate(castle) ? castle : first; }
}  // namespace seven

/// The two sets of figures of a seven-stage drop strip.
enum class DropStripKind {
    Battle,  ///< Under the seven gates.
    Chest,   ///< In the lists of what a chest can hold.
};

/// A sideways row of a gate's drops in `holder`, with the arrows `nodeLeftArrow` and `nodeRightArrow` of `screen`,
/// which step it while there are more drops than the view holds.
class DropStrip {
public:
    DropStrip(Layout& screen, Node& holder, CastleUid castle, DropStripKind kind);
    DropStrip(const DropStrip&) = delete;
    DropStrip& operator=(const DropStrip&) = delete;

    void stepLeft();
    void stepRight();

    int dropNumber() const { return dropNumber_; }
    ScrollView& view() const { return *content_view; }
    /// The offset that shows the last drops.
    float endOffset() const;

private:
    bool scrolls() const;
    void followOffset();

    Layout& screen_;
    DropStripKind kind_;
    int dropNumber_ = 0;
    Handle<ScrollView> content_view;
};

/// Binds the strip's arrow callbacks of a screen.
void bindStripArrows(Layout& screen, DropStrip& strip, std::initializer_list<std::string_view> left,
                     std::initializer_list<std::string_view> right);

/// Sets `BattleBox` and `BattleBoxName` of the screen to the chest and the name of a gate, where they load.
void setGateChestPictures(Layout& screen, CastleUid castle);

/// The chest in the corner of the seven-stage screen, which the dialogs over it hide and show again.
struct SevenStageChest : Handle<Node> {};
void showSevenStageChest(bool shown);

/// The dialog that lists what a gate's chest can hold. `flag` changes nothing.
NodePtr CreateBoxInfoLayer(CastleUid castle, bool flag);
/// The chest that opens after a claim, with the rewards of the chest mail, for the scene of `parent`.
NodePtr CreateBoxBonusLayer(Node& parent, CastleUid castle);
/// The popup of one gate, 1 to 7, with the number of players who have passed it.
NodePtr CreateMapStagePopUpLayer(Node& parent, int gate, int passCount);

}  // namespace kiv
