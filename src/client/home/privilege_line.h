#pragma once

#include "client/home/home.h"

namespace kiv {

/// A privilege line's words; an improved right shows its gain apart, in another colour.
struct PrivilegeWords {
    std::string text;
    std::string gain;
    bool operator==(const PrivilegeWords&) const = default;
};

/// Puts the right's value in place of the last "%" of `pattern`.
PrivilegeWords privilegeWords(PrivilegeStyle style, int number, int value, const std::string& pattern);

}  // namespace kiv
