#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "client/frame/globals.h"
#include "engine/layout/layout.h"

namespace kiv {

struct DropDownChoice {
    const char* press;
    int value;
    /// Shown on the toggle once chosen; 0 leaves the toggle as it is.
    LanguageId caption = 0;
};

/// A filter whose state and last choice live in one global: `closed`, `open`, or a chosen value.
struct DropDownKind {
    const char* layout;
    const char* toggle;
    int Globals::*state;
    int closed;
    int open;
    /// Whether the toggle opens from any state; else only from those from `closed` to `open`, which another filter's
    /// states lie beyond.
    bool opensFromAnyState;
    std::string_view chosen;
    /// The timelines at rest, opening and closing.
    std::array<const char*, 3> looks;
    std::vector<DropDownChoice> choices;
    /// The label on the toggle, if a choice names itself there.
    const char* captionOutlet = nullptr;
};

/// A toggle whose list of choices opens and closes with sounds, and which dispatches `chosen` after each choice. The
/// open list takes the touches that land on it from what lies under it.
class DropDown : public Layout {
public:
    explicit DropDown(DropDownKind kind);

private:
    void close(int value);

    DropDownKind kind_;
};

}  // namespace kiv
