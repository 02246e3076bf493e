#pragma once
// The desktop's keys for the game's actions, from a settings file in the data
// folder ("keys.txt": one `Action = key` a line, `#` starts a comment). The game
// reads fixed key names (space jumps, w walks on); a binding turns the key the
// player pressed into the name the game reads, so game code never changes.
// A file that is missing is written with the defaults, so there is one to edit.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct KeyBinding {
    std::string action;   // "Jump"
    std::string gameKey;  // the name the game reads: "space"
    std::string key;      // the key that does it now (canonical name)
};

class KeyBindings {
public:
    KeyBindings();  // every action on its default key

    // Reads `path`; each bad line is logged with its line number and leaves
    // that action on its default key.
    static KeyBindings Load(const std::string& path);
    // The file's text for these bindings.
    std::string Text() const;

    // The name the game should see for a pressed key: its action's game key when
    // the key is bound; "" for a default key whose action moved elsewhere; else
    // the key itself.
    std::string Translate(std::string_view pressed) const;
    const std::vector<KeyBinding>& bindings() const { return bindings_; }

    // Whether a window can report this key (canonical names, f1..f12 included).
    static bool IsKnownKey(std::string_view canonical);

private:
    std::vector<KeyBinding> bindings_;
};

}  // namespace eng
