#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/ids.h"
#include "engine/scene/node.h"

namespace kiv {

class PlayerInfo;

/// One of the character's figures, in the order of the snapshot.
struct PlayerAttribute {
    double (*read)(PlayerInfo&);  ///< The current value; rates come in per cent.
    LanguageId caption;
    bool percent;
};
inline constexpr std::size_t playerAttributeCount = 27;
/// Battle power is the last, and has no caption.
extern const std::array<PlayerAttribute, playerAttributeCount> playerAttributes;

using PlayerAttributeSnapshot = std::array<double, playerAttributeCount>;
/// What `setPlayerAttribute` stored last.
PlayerAttributeSnapshot storedAttributes();
/// The figures of the character now selected.
PlayerAttributeSnapshot currentAttributes();

struct AbilityChangeEntry {
    int I = 0;  ///< The position in the snapshot, from 1.
    double Value = 0;
    bool operator==(const AbilityChangeEntry&) const = default;
};
/// The attributes whose whole part changed and then, always, the change of battle power.
std::vector<AbilityChangeEntry> abilityChanges(const PlayerAttributeSnapshot& before,
                                               const PlayerAttributeSnapshot& now);

/// Whether any figure's whole part differs from the stored snapshot.
bool CheckPlayAttandAbility();

struct PowerChangeOptions {
    /// Set bonuses opened or lost are shown first, by their banners, which end with the popup.
    bool setBonusBanners = false;
    /// 0 leaves the popup to the default camera.
    std::uint16_t cameraMask = 0;
    /// For a page that only overhears a reply, whose snapshot another screen looks after.
    bool keepSnapshot = false;
};
/// What a screen does on a reply, having called `setPlayerAttribute` before its request: if anything changed, shows
/// the popup and stores a new snapshot. Answers whether anything changed.
bool showPowerChange(const PowerChangeOptions& options = {});
/// Shows the popup for the stored snapshot, changed or not, and stores a new one.
void showPowerChangePopup(const PowerChangeOptions& options = {});

/// The popup, unplaced and drawn around its origin.
NodePtr CreatAbilityChange(const PlayerAttributeSnapshot& before);
NodePtr CreateGeneralAtkUp(const std::vector<AbilityChangeEntry>& entries);
enum class PowerColour { Blue = 1, Red = 2 };
NodePtr CreateGeneralAtkUpNumber(PowerColour colour, int lines);

enum class CardSide { Right = 1, Left = 2 };
/// The character's career emblem with title, name and level.
NodePtr CreateGeneralAtk(CardSide side, RoleId role);

}  // namespace kiv
