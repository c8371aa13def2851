#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

/// Small marks that screens place in holders of their own. Each is drawn around its origin.
namespace kiv {

enum class BadgeKind { New = 1, Number = 2, RedDot = 3 };
NodePtr CreateIconNew(BadgeKind kind, const std::string& text = {});
/// Shows the holder with a fresh badge in it, or hides it.
void setBadge(Node& holder, bool due, BadgeKind kind = BadgeKind::RedDot, const std::string& text = {});

enum class LockState { Locked = 1, JustUnlocked = 2 };
NodePtr CreateGeneralUnlock(LockState state);

enum class CompareVerdict { Equal = 0, Better = 1, Worse = 2 };
NodePtr CreatCompareArrow(CompareVerdict verdict);
constexpr CompareVerdict compareVerdict(double value, double reference) {
    return value > reference   ? CompareVerdict::Better
           : value < reference ? CompareVerdict::Worse
                               : CompareVerdict::Equal;
}

/// A mail box that shakes and shows the count of unread mails, and follows the mail by itself.
NodePtr CreateIconBox(std::string_view timeline, std::optional<int> count = {});

/// Stamina, gold and diamonds with their + buttons: 320 by 32 points around its origin. It keeps itself current.
NodePtr CreateTopAttribute();

}  // namespace kiv
