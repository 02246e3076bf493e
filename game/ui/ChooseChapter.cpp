/*
 * Runs a chapter card: a locked card counts rewarded videos towards its unlock, and an open one
 * starts its chapter. LoadGame is the entry for both, choosing by m_unlock. Each granted video
 * goes through RewardOpenMap, which raises the saved counter and, at countRewarded, calls
 * ActiveMap to change the card's look and record the chapter through GameManager. Starting a
 * chapter writes the stage preferences first, because the loading and HUD steps that follow work
 * from the chosen stage.
 */
#include "game/ui/ChooseChapter.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameController.h"
#include "game/flow/GameManager.h"
#include "game/services/FirebaseLog.h"
#include "game/services/ManagerAds.h"
#include "game/storage/PreConsts.h"
#include "game/storage/Prefs.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/ScreenSteps.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
// The video counter of each chapter after the first, by chapter id.
const IntPref* CounterKey(int idChapter) {
    switch (idChapter) {
        case 1: return &Prefs::SAVE_MAP_2;
        case 2: return &Prefs::SAVE_MAP_3;
        case 3: return &Prefs::SAVE_MAP_4;
        default: return nullptr;
    }
}

// Chapter 0 starts the map from scratch, exactly as a new game does.
void ResetStageKeys() {
    for (const IntPref* key :
         {&Prefs::SAVE_ClickRemoteDroneFirst, &Prefs::SAVE_ClickTeleDroneFirst, &Prefs::SAVE_LEVEL_GAME,
          &Prefs::SAVE_REMOTECONTROL, &Prefs::SAVE_DRONECONTROL, &Prefs::SAVE_DROP_HIDE_TUTORIALS,
          &Prefs::SAVE_INTROGAME, &Prefs::SAVE_DRONECONTROLFIRST})
        *key = 0;
}
}  // namespace

void ChooseChapter::OnEnable() { UpdateCounterText(); }

// Returning -1 keeps a card without a counter distinct from one with no videos watched yet, which
// gives 0.
int ChooseChapter::WatchedCount() const {
    const IntPref* key = CounterKey(idChapter);
    return key ? static_cast<int>(*key) : -1;
}

// With one video watched of three the text reads "1/3"; a card without a counter keeps whatever
// text it has.
void ChooseChapter::UpdateCounterText() {
    const int watched = WatchedCount();
    if (watched < 0) return;
    if (Text* t = txtCountRewardChapter.get()) t->text = std::to_string(watched) + "/" + std::to_string(countRewarded);
}

// A press on a locked card only asks for a video and returns; even the video that completes the
// count does not start the chapter, which takes another press.
void ChooseChapter::LoadGame() {
    if (!m_unlock) {
        if (!ManagerAds::ins) return;
        // With advertising off every request counts as a watched video, as
        // the other rewarded offers grant theirs without one.
        if (ManagerAds::ins->checkNotShowAds) {
            RewardOpenMap();
            return;
        }
        // The result arrives through a callback, so it holds a Ref to the card and tests it before
        // use instead of relying on a bare this.
        Ref<ChooseChapter> self(this);
        ManagerAds::ins->ShowRewarded([self](bool success) {
            if (success && self) self->RewardOpenMap();
        });
        return;
    }
    Prefs::SAVE_LEVEL_GAME = idChapter;
    if (GameController::ins) GameController::ins->numLevel = Prefs::LEVEL;
    const int stage = Prefs::SAVE_LEVEL_GAME;
    // Later chapters begin past the opening, with the remote and the drone ready
    // (the third stage hands out the drone itself).
    if (stage > 0 && stage != 2) {
        Prefs::SAVE_INTROGAME = 1;
        if (Prefs::SAVE_REMOTECONTROL == 0) Prefs::SAVE_REMOTECONTROL = 1;
        if (Prefs::SAVE_DRONECONTROL == 0) Prefs::SAVE_DRONECONTROL = 2;
    }
    // Must come before the load below, so that the map starts with the cleared keys.
    if (stage == 0) ResetStageKeys();
    if (GameController::ins) GameController::ins->LoadGame();
    EnterLoadedMap();
    if (UIManager::ins)
        if (GamePlayUI* hud = UIManager::ins->gamePlay.get()) hud->UpdateNextMap(Prefs::SAVE_LEVEL_GAME);
    CheckNamePopStartGame();
    SendEvent(FirebaseLog::Numbered(PreConsts::FB_CHOOSE_LEVEL_, idChapter + 1));
}

void ChooseChapter::CheckNamePopStartGame() {
    PlayClick();
    LogStageStart(idChapter + 1);
}

// The event is sent even for a card without a counter, which then stops here. Otherwise the
// counter is saved before the unlock, so with countRewarded at 3 the third call stores 3, shows
// "3/3" and opens the card.
void ChooseChapter::RewardOpenMap() {
    SendEvent(FirebaseLog::Numbered(PreConsts::FB_REWARD_CHOOSE_LEVEL_, idChapter + 1));
    const IntPref* key = CounterKey(idChapter);
    if (!key) return;
    *key = *key + 1;
    UpdateCounterText();
    if (*key >= countRewarded) ActiveMap();
}

void ChooseChapter::ActiveMap() {
    ShowUnlocked();
    if (GameManager::ins) GameManager::ins->SaveMap(idChapter);
}

// Needs countRewarded above 0, since a card left at its default of 0 would otherwise pass with no
// videos watched. A card without a counter reports -1 and is also left alone. Once ActiveMap has
// set m_unlock, further calls do nothing.
void ChooseChapter::RestoreUnlockFromCounter() {
    if (m_unlock || countRewarded <= 0 || WatchedCount() < countRewarded) return;
    Log::Warning("Chapter " + std::to_string(idChapter + 1) + " has all " + std::to_string(countRewarded) +
                 " videos watched but is not in the chapter list; unlocking it");
    ActiveMap();
}

void ChooseChapter::ShowUnlocked() {
    // The background changes only when a second sprite is set; the card still unlocks without it.
    if (Image* bg = imgBgChapter.get(); bg && arrSprite.size() > 1) bg->sprite = arrSprite[1];
    m_unlock = true;
    ActiveObj(imgLock, false);
    ActiveObj(BGLockChapter, false);
    ActiveObj(objRewards, false);
}

void ChooseChapter::SetUnlockChapter(bool value) { m_unlock = value; }

bool ChooseChapter::GetUnlockChapter() const { return m_unlock; }

void ChooseChapter::ActiveObj(const Ref<GameObject>& obj, bool state) {
    if (obj) obj->SetActive(state);
}

void RegisterChooseChapter(eng::Registry& r) {
    r.Component<ChooseChapter>("ChooseChapter")
        .Field("idChapter", &ChooseChapter::idChapter)
        .Field("arrSprite", &ChooseChapter::arrSprite)
        .Field("lockChapter", &ChooseChapter::lockChapter)
        .Field("BGLockChapter", &ChooseChapter::BGLockChapter)
        .Field("imgLock", &ChooseChapter::imgLock)
        .Field("objRewards", &ChooseChapter::objRewards)
        .Field("imgBgChapter", &ChooseChapter::imgBgChapter)
        .Field("txtCountRewardChapter", &ChooseChapter::txtCountRewardChapter)
        .Field("countRewarded", &ChooseChapter::countRewarded)
        .Field("m_unlock", &ChooseChapter::m_unlock)
        .Method("LoadGame", &ChooseChapter::LoadGame)
        .Method("RewardOpenMap", &ChooseChapter::RewardOpenMap)
        .Method("ActiveMap", &ChooseChapter::ActiveMap)
        .Method("CheckNamePopStartGame", &ChooseChapter::CheckNamePopStartGame)
        .Method("SetUnlockChapter", &ChooseChapter::SetUnlockChapter);
}

}  // namespace game
