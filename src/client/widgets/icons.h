#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/items.h"
#include "engine/scene/node.h"

/// Item and equipment icons. Each is 52 points square, drawn around its origin, with a tap area of 58.
namespace kiv {

class Label;
class Layout;

struct DropIconOptions {
    std::optional<std::string> count = {};
    bool touchable = true;
    /// A tap on equipment opens the owned piece's card instead of the template's.
    bool compareOnTap = false;
    bool glow = false;
    bool firstDrop = false;
    /// The scale at which the icon is shown: below 1 its count is set larger, so that it still reads at the smallest
    /// size of type.
    float drawnAt = 1;
};
NodePtr CreateDropIcon(ItemDescriptor what, const DropIconOptions& options = {});
/// The descriptor of any id of the item space, equipment templates included.
ItemDescriptor descriptorOf(ItemId id);
/// Its name, likewise.
std::string itemOrEquipName(ItemId id);

/// An equipment template that takes no touch. A level of 0 is not shown.
NodePtr CreateShowEquipIcon(EquipId id, int level = 0);

enum class ItemTipsMode { Bag = 0, Result = 1, Info = 2 };
using PackIconTap = std::function<void(ItemId item, ItemDbid stack)>;
/// A stack of items. A count of 0 shows the stack's own amount; `onTap` replaces the opening of the tips.
NodePtr CreatePackIcon(ItemDbid itemDbid, ItemId item, int count = 0, PackIconTap onTap = {},
                       ItemTipsMode tipsMode = ItemTipsMode::Bag);

// The pieces of an icon, for the screens that have layouts of their own.

/// Replaces the holder's children by the picture, in a square of `size` or at its own. False, with the holder left
/// as it is, if there is no such picture.
bool setPicture(Node& holder, const std::string& picture, float size = 0);
/// The picture of the frame in an item's colour.
std::string itemFrame(ItemId item);
/// The class badge or, for a piece of a set, the set badge.
void setEquipBadge(Node& holder, EquipId id);
/// Shows the first stars of the outlets `EquipIconStar1` to `EquipIconStar7`. A grade outside 0 to 7 shows all seven.
void setEquipStars(const Layout& icon, int stars);
/// The background and frame of a colour grade; 0 or less counts as 1.
void setEquipFrame(Node& background, Node& frame, int grade);
/// The colour grade that a template has for the class being played.
int equipFrameGrade(EquipId id, int level);
/// Lets a count that is wider than `room` give up its weight, and then draws it narrower.
void fitCount(Label& count, float room);

/// What else a tap on an area needs: an icon's, that no drag over the icons is going on and that no other icon took the
/// same touch; a plain one, nothing.
enum class TapRule { Icon, Plain };

/// Lays a transparent tap area over a button, which it disables. The list beneath still scrolls, and a touch that
/// moved more than twice, or ends while a list is flung, is no tap.
Node& addTapArea(Node& button, std::function<void()> onTap, float width = 58, float height = 58,
                 TapRule rule = TapRule::Icon);

}  // namespace kiv
