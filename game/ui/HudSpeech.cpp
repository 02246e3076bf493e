/*
 * Shows one or two spoken lines in a panel, running the timing as a coroutine on the host
 * component.
 */
#include "game/ui/HudSpeech.h"

#include "engine/ui/Text.h"
#include "game/flow/ObjectLists.h"

namespace game {

void HudSpeech::RestartPanel(const std::string& text) {
    // Off and on again restarts the panel's appearance animation.
    SetActiveIfSet(panelTextConditions, false);
    SetActiveIfSet(panelTextConditions, true);
    if (textConditions) textConditions->text = text;
}

void HudSpeech::UpdateTextSpeech(const std::string& content, const std::string& content2) {
    host_.StartCoroutine(IeTextSpeech(content, content2));
}

// The strings are taken by value because the coroutine outlives the call, and references could
// dangle during the 5.3 s wait.
Sequence HudSpeech::IeTextSpeech(std::string content, std::string content2) {
    RestartPanel(content);
    if (content2.empty()) co_return;
    co_await WaitSeconds{5.3f};
    RestartPanel(content2);
}

void HudSpeech::Hide() { SetActiveIfSet(panelTextConditions, false); }

}  // namespace game
