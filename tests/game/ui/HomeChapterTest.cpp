/*
 * Runs the home screen against saved progress, checking its panels, the unlocking of a chapter by
 * watched videos and the first-start defaults. HomeRun builds a fresh world with a GameManager and
 * two cards, and stands for one start of the app. Progress passes between runs through Prefs and
 * the chapter list that GameManager loads, not through objects in memory. Tests of a restart
 * therefore end one HomeRun, call Restart on the data directory and build another.
 */
#include <gtest/gtest.h>

#include "../DataDir.h"
#include "ScreenRig.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/services/ManagerAds.h"
#include "game/storage/Prefs.h"
#include "game/ui/ChooseChapter.h"
#include "game/ui/HomeUI.h"

using namespace game;
using namespace screens_test;

namespace {

// One app run of the home screen: the list files' owner and a home screen
// with an always-open first card and a second card that needs two videos.
struct HomeRun {
    // Owns every object the pointers below refer to, so they are valid for as long as the run
    // lives.
    World w;
    GameManager* gm = nullptr;
    HomeUI* home = nullptr;
    ChooseChapter* card1 = nullptr;
    Text* counter1 = nullptr;
    Image* bg1 = nullptr;
    GameObject* lock1 = nullptr;
    GameObject* veil1 = nullptr;
    GameObject* badge1 = nullptr;

    // Builds one card under the home screen. It stays inactive while its fields are filled, so it
    // does not come up half wired. The id counts from zero, and needed is the number of videos
    // that open the card; 0 means none.
    ChooseChapter* Card(int id, int needed) {
        GameObject* go = Child(w, "Chapter" + std::to_string(id), home->transform());
        go->SetActive(false);
        auto* c = go->AddComponent<ChooseChapter>();
        c->idChapter = id;
        c->countRewarded = needed;
        c->arrSprite = {NamedSprite("chapter_card_locked"), NamedSprite("chapter_card_unlocked")};
        c->imgBgChapter = go->AddComponent<Image>();
        // Starts with the locked picture, so a card that looks open must have changed it itself.
        c->imgBgChapter->sprite = c->arrSprite[0];
        c->imgLock = Child(w, "Lock", go->transform());
        c->BGLockChapter = Child(w, "Veil", go->transform());
        c->objRewards = Child(w, "Badge", go->transform());
        c->txtCountRewardChapter = Child(w, "Count", go->transform())->AddComponent<Text>();
        go->SetActive(true);  // shows with its parent
        return c;
    }

    HomeRun() {
        gm = w.CreateGameObject("GameManager")->AddComponent<GameManager>();
        home = Inactive<HomeUI>(w, "Home");
        home->mainHome = Child(w, "Main", home->transform());
        home->mainQuit = Child(w, "Quit", home->transform());
        home->mainSettings = Child(w, "Settings", home->transform());
        // The home screen must exist before this, since Card hangs each card under it.
        home->lstChooseChapter = {Card(0, 0), Card(1, 2)};
        card1 = home->lstChooseChapter[1].get();
        counter1 = card1->txtCountRewardChapter.get();
        bg1 = card1->imgBgChapter.get();
        lock1 = card1->imgLock.get();
        veil1 = card1->BGLockChapter.get();
        badge1 = card1->objRewards.get();
        // Comes last: panels and cards have to be in place when the home screen activates. The
        // frame after it lets the cards settle before a test looks at them.
        home->Show(true);
        Frames(w, 1);
    }

    // True only when the saved state and all the visible signs agree: open picture, and lock, veil
    // and badge hidden. A card that is unlocked but still drawn as locked fails.
    bool Card1LooksOpen() const {
        return card1->GetUnlockChapter() && bg1->sprite == card1->arrSprite[1] && !lock1->activeSelf() &&
               !veil1->activeSelf() && !badge1->activeSelf();
    }
};

}  // namespace

TEST(HomeScreen, ActivationShowsTheMainPanelOnly) {
    // Declared before the run, so it is destroyed after the run's world.
    DataDir dir("home-panels");
    HomeRun run;
    EXPECT_TRUE(run.home->mainHome->activeSelf());
    EXPECT_FALSE(run.home->mainQuit->activeSelf());
    EXPECT_FALSE(run.home->mainSettings->activeSelf());
    run.home->ShowQuitGame();
    EXPECT_FALSE(run.home->mainHome->activeSelf());
    EXPECT_TRUE(run.home->mainQuit->activeSelf());
    run.home->HideQuitGame();
    run.home->BtnShowSettings();
    EXPECT_TRUE(run.home->mainSettings->activeSelf());
    EXPECT_FALSE(run.home->mainHome->activeSelf());
}

TEST(ChapterUnlock, VideosCountAcrossRestartsAndTheNthOpensTheCardForGood) {
    DataDir dir("home-unlock");
    {
        HomeRun run;
        EXPECT_TRUE(run.home->lstChooseChapter[0]->GetUnlockChapter());  // the first chapter is always open
        EXPECT_FALSE(run.card1->GetUnlockChapter());
        EXPECT_EQ(run.counter1->text, "0/2");
        // Stands in for a video watched to its end. The first of two moves the counter but leaves
        // the card locked and its badge showing.
        run.card1->RewardOpenMap();
        EXPECT_EQ(run.counter1->text, "1/2");
        EXPECT_FALSE(run.card1->GetUnlockChapter());
        EXPECT_TRUE(run.badge1->activeSelf());
    }
    // The inner block has already destroyed the first world, so the next run can know the count
    // only from what was saved.
    dir.Restart();
    {
        HomeRun run;
        EXPECT_EQ(run.counter1->text, "1/2") << "the watched count must survive a restart";
        EXPECT_FALSE(run.card1->GetUnlockChapter());
        run.card1->RewardOpenMap();
        EXPECT_EQ(run.counter1->text, "2/2");
        EXPECT_TRUE(run.Card1LooksOpen());
    }
    dir.Restart();
    {
        HomeRun run;
        EXPECT_TRUE(run.Card1LooksOpen()) << "an unlocked chapter stays open in a new run";
        // The list holds chapter ids counted from zero, so both cards are in it.
        EXPECT_EQ(run.gm->LoadMap(), (std::vector<int>{0, 1}));
    }
}

TEST(ChapterUnlock, ARunStoppedBetweenTheCounterAndTheListOpensTheChapterAtTheNextStart) {
    DataDir dir("home-torn-unlock");
    // Set before the run is built, because the repair happens while the home screen starts. This
    // counter belongs to the card with id 1, which the log calls chapter 2.
    Prefs::SAVE_MAP_2 = 2;  // both videos counted, the chapter list never written
    HomeRun run;
    EXPECT_TRUE(run.Card1LooksOpen());
    EXPECT_EQ(run.gm->LoadMap(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(eng::Log::Contains("Chapter 2 has all 2 videos watched but is not in the chapter list"));
}

TEST(ChapterUnlock, ALockedCardWithoutAVideoStartsNothing) {
    DataDir dir("home-locked");
    HomeRun run;
    // A value other than the default, so a game started by mistake would show as a changed stage.
    // No ManagerAds exists in this run, so the tap has no video to offer.
    Prefs::SAVE_LEVEL_GAME = 3;
    run.card1->LoadGame();
    EXPECT_EQ(Prefs::SAVE_LEVEL_GAME, 3);
    EXPECT_EQ(Prefs::SAVE_MAP_2, 0);
    EXPECT_FALSE(run.card1->GetUnlockChapter());
}

TEST(ChapterUnlock, WithAdsSwitchedOffEachTapCountsAsAWatchedVideo) {
    DataDir dir("home-ads-off");
    HomeRun run;
    auto* ads = run.w.CreateGameObject("ManagerAds")->AddComponent<ManagerAds>();
    ads->checkNotShowAds = true;
    // The same tap as in the test above, but with ads switched off it counts at once: 1/2 after
    // the first, open after the second.
    run.card1->LoadGame();
    EXPECT_EQ(run.counter1->text, "1/2");
    run.card1->LoadGame();
    EXPECT_TRUE(run.Card1LooksOpen());
}

TEST(HomeScreen, FirstStartDefaultsAreWrittenOncePerInstallation) {
    DataDir dir("home-first");
    {
        HomeRun run;
        EXPECT_EQ(Prefs::FIRSTGAME, 1);
        EXPECT_FLOAT_EQ(Prefs::SAVESENDITIVITY, 0.5f);
        // Differs from the 0.5 default, so defaults written again at the next start would be
        // noticed.
        Prefs::SAVESENDITIVITY = 0.8f;  // the player's own choice
    }
    dir.Restart();
    HomeRun again;
    EXPECT_FLOAT_EQ(Prefs::SAVESENDITIVITY, 0.8f);
}
