#pragma once
// A chapter card on the home screen. The first chapter is always open; the
// others open for good after enough rewarded videos.
#include <memory>
#include <vector>

#include "game/common/Engine.h"

namespace eng {
class Image;
class Text;
class Sprite;
}  // namespace eng

namespace game {

class ChooseChapter : public Component {
public:
    int idChapter = 0;
    std::vector<std::shared_ptr<Sprite>> arrSprite;  // entry 1 is the unlocked look
    Ref<GameObject> lockChapter;
    Ref<GameObject> BGLockChapter;
    Ref<GameObject> imgLock;
    Ref<GameObject> objRewards;
    Ref<Image> imgBgChapter;
    Ref<Text> txtCountRewardChapter;
    int countRewarded = 0;
    bool m_unlock = false;

    void OnEnable() override;

    void LoadGame();
    void RewardOpenMap();
    void ActiveMap();
    void CheckNamePopStartGame();
    void SetUnlockChapter(bool value);
    bool GetUnlockChapter() const;
    void ActiveObj(const Ref<GameObject>& obj, bool state);

    // The unlocked look without touching the list file.
    void ShowUnlocked();
    // A locked card whose videos are all watched was unlocked by a run that
    // stopped between writing the counter and the chapter list: finish it.
    void RestoreUnlockFromCounter();

private:
    // Videos watched towards this card; -1 for the card without a counter.
    int WatchedCount() const;
    void UpdateCounterText();
};

}  // namespace game
