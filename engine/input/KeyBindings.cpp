/*
 * Maps the keys a player presses to the fixed key names the game reads. The constructor fills a
 * table of actions with their default keys, Load overrides entries from a text file, and Translate
 * consults the table for a pressed key. Text writes the table in the form Load reads, which also
 * creates the file when there is none.
 */
#include "engine/input/KeyBindings.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/input/KeyNames.h"

namespace eng {
namespace {

std::string Trim(std::string_view s) {
    // Including '\r' lets files with Windows line endings parse the same way.
    const size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    const size_t e = s.find_last_not_of(" \t\r");
    return std::string(s.substr(b, e - b + 1));
}

bool SameAction(std::string_view a, std::string_view b) {
    // The four-iterator form of std::equal also compares lengths, so "Jump" does not match
    // "Jumping".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return std::tolower((unsigned char)x) == std::tolower((unsigned char)y); });
}

}  // namespace

KeyBindings::KeyBindings()
    : bindings_{{"Forward", "w", "w"},       {"Back", "s", "s"},         {"Left", "a", "a"},
                {"Right", "d", "d"},         {"Jump", "space", "space"}, {"Pause", "escape", "escape"},
                {"Fullscreen", "f11", "f11"}} {}

bool KeyBindings::IsKnownKey(std::string_view k) {
    if (k.size() == 1) return (k[0] >= 'a' && k[0] <= 'z') || (k[0] >= '0' && k[0] <= '9');
    static const char* const kNamed[] = {"space",  "left", "right",     "up",    "down", "escape",
                                         "return", "tab",  "backspace", "shift", "ctrl", "alt"};
    for (const char* n : kNamed)
        if (k == n) return true;
    if (k.size() >= 2 && k[0] == 'f') {
        const std::string digits(k.substr(1));
        // At least one character follows the 'f', and this leaves one or two digits, so std::stoi
        // below can neither throw nor overflow.
        if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 2) return false;
        const int n = std::stoi(digits);
        return n >= 1 && n <= 12;
    }
    return false;
}

KeyBindings KeyBindings::Load(const std::string& path) {
    KeyBindings b;
    std::ifstream in(path);
    if (!in) {
        std::error_code ec;
        // A file that exists but cannot be opened is left alone; writing the defaults is meant
        // only for a missing one.
        if (std::filesystem::exists(path, ec)) {
            Log::Warning("keys: cannot read " + path + "; using the default keys");
            return b;
        }
        std::ofstream(path) << b.Text();
        Log::Info("keys: wrote the default keys to " + path);
        return b;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Without a '#' find returns npos and substr keeps the whole line.
        line = Trim(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        const std::string where = path + ":" + std::to_string(number) + ": ";
        const size_t eq = line.find('=');
        if (eq == std::string::npos) {
            Log::Warning(where + "expected 'Action = key', got '" + line + "'");
            continue;
        }
        const std::string action = Trim(line.substr(0, eq));
        // Stored in canonical form, so "Enter" in the file becomes "return" and passes the
        // IsKnownKey check.
        const std::string key = CanonicalKeyName(Trim(line.substr(eq + 1)));
        auto it = std::find_if(b.bindings_.begin(), b.bindings_.end(),
                               [&](const KeyBinding& k) { return SameAction(k.action, action); });
        if (it == b.bindings_.end()) {
            Log::Warning(where + "unknown action '" + action + "'");
            continue;
        }
        if (!IsKnownKey(key)) {
            Log::Warning(where + "unknown key name '" + Trim(line.substr(eq + 1)) + "' for " + it->action +
                         "; keeping " + it->key);
            continue;
        }
        // If an action appears on several lines, the last one with a known key wins.
        it->key = key;
    }
    return b;
}

std::string KeyBindings::Text() const {
    std::ostringstream out;
    out << "# Keys of the desktop game: Action = key. Key names: a..z, 0..9, space, left, right,\n"
           "# up, down, escape, return, tab, backspace, shift, ctrl, alt, f1..f12.\n";
    for (const KeyBinding& k : bindings_) out << k.action << " = " << k.key << "\n";
    return out.str();
}

// Compares exactly, so `pressed` must already be canonical. With Jump moved to "j", "j" gives
// "space", "space" gives an empty name and "k" stays "k". If two actions share a key, the earlier
// one in the table wins.
std::string KeyBindings::Translate(std::string_view pressed) const {
    // Bound keys are tried first so that swaps work: with Forward on "s" and Back on "w", "s"
    // gives "w". The loop below would drop both.
    for (const KeyBinding& k : bindings_)
        if (k.key == pressed) return k.gameKey;
    // A default key whose action was moved must not still do it.
    for (const KeyBinding& k : bindings_)
        if (k.gameKey == pressed) return {};
    return std::string(pressed);
}

}  // namespace eng
