#pragma once
// Key names are compared case-insensitively and a few spellings are accepted
// for the same key, so game code written as "LeftArrow" and a backend that
// says "left" agree. The canonical form is lower case:
//   letters "a".."z", digits "0".."9", "space", "left", "right", "up", "down",
//   "escape", "return", "tab", "backspace", "shift", "ctrl", "alt".
// Aliases: "leftarrow"/"rightarrow"/"uparrow"/"downarrow", "spacebar", "esc",
// "enter", "leftshift"/"rightshift", "leftcontrol"/"rightcontrol"/"control",
// "leftalt"/"rightalt".
#include <string>
#include <string_view>

namespace eng {

std::string CanonicalKeyName(std::string_view name);

}  // namespace eng
