/*
 * Reduces the different spellings of a key to one lower-case name, so that keys can be compared as
 * plain strings.
 */
#include "engine/input/KeyNames.h"

#include <array>
#include <cctype>
#include <utility>

namespace eng {

std::string CanonicalKeyName(std::string_view name) {
    std::string lower;
    lower.reserve(name.size());
    for (char c : name) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));

    // Left and right modifiers share one name, so callers cannot tell them apart.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 15> kAliases{{
        {"leftarrow", "left"},
        {"rightarrow", "right"},
        {"uparrow", "up"},
        {"downarrow", "down"},
        {"spacebar", "space"},
        {"esc", "escape"},
        {"enter", "return"},
        {"leftshift", "shift"},
        {"rightshift", "shift"},
        {"leftcontrol", "ctrl"},
        {"rightcontrol", "ctrl"},
        {"control", "ctrl"},
        {"leftalt", "alt"},
        {"rightalt", "alt"},
        {"keypadenter", "return"},
    }};
    // No canonical name is itself an alias, so converting twice changes nothing. Names not listed
    // come back lower-cased, not rejected.
    for (const auto& [alias, canonical] : kAliases)
        if (lower == alias) return std::string(canonical);
    return lower;
}

}  // namespace eng
