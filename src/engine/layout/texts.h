#pragma once

#include <string>
#include <string_view>

namespace kiv {

/// A text of `assets/text/` by its key, which is a caption's name or a language id in digits; null if there is none.
const std::string* findText(std::string_view key);

/// A caption by key. An unknown key logs a warning and shows itself.
std::string caption(std::string_view key);

/// Forgets every cached layout, text, picture and figure, so that replaced files are read. What is on show stays.
void purgeResourceCaches();

}  // namespace kiv
