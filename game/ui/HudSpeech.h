#pragma once
// The speech panel that shows the narrator's lines.
#include <string>

#include "game/common/Engine.h"

namespace eng {
class Text;
}  // namespace eng

namespace game {

class HudSpeech {
public:
    explicit HudSpeech(Component& host) : host_(host) {}

    Ref<GameObject> panelTextConditions;
    Ref<Text> textConditions;

    // One line, or two with the second 5.3 s after the first.
    void UpdateTextSpeech(const std::string& content, const std::string& content2 = "");
    void Hide();

private:
    Sequence IeTextSpeech(std::string content, std::string content2);
    void RestartPanel(const std::string& text);

    Component& host_;
};

}  // namespace game
