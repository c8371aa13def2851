#pragma once

#include <vector>

#include "client/home/home.h"

namespace kiv {

/// One line of a page of the VIP privileges, as `CreateVipTipTape` draws it.
struct PrivilegeLine {
    PrivilegeStyle style;
    int number;  ///< The right's kind + 1, or 0, 100 and 101 for the fixed lines.
    int value;
    LanguageId text;
    bool operator==(const PrivilegeLine&) const = default;
};

/// What VIP level `page` adds to the level below it, top to bottom: its opening line, the rights that are new, those
/// that are raised, its closing line and, from level 2 on, "every privilege of" the level below.
std::vector<PrivilegeLine> privilegeLines(int page);

}  // namespace kiv
