#pragma once
// The first screen of the game scene: new game, continue, settings, quit and
// the chapter cards.
#include <vector>

#include "game/ui/UIControl.h"

namespace game {

class ChooseChapter;

class HomeUI : public UIControl {
public:
    std::vector<Ref<ChooseChapter>> lstChooseChapter;  // by chapter id
    Ref<GameObject> mainHome;
    Ref<GameObject> mainQuit;
    Ref<GameObject> mainSettings;

    void OnEnable() override;
    void Start() override;

    void PlayGame();
    void LoadGame();
    void ShowSettings();
    void BtnShowSettings();
    void BtnHideSettings();
    void ShowQuitGame();
    void HideQuitGame();
    void QuitGame();
    void UpdateSettingsSound();
    void CheckNamePopStartGame();
};

}  // namespace game
