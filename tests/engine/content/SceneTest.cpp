/*
 * Drives scene switching through the SceneManager of a world, with scenes written to a temporary
 * folder. World::Step moves an asynchronous load forward, so the checks depend on how many frames
 * have run. Refs to objects of the old scene show whether it has been torn down.
 */
#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Registry.h"

using namespace eng;

namespace {
// Marks its object to outlive a scene switch. The flag is read in Awake, so it must come from the
// scene file; setting it after the load is too late.
class Keeper : public Component {
public:
    bool survive = false;
    void Awake() override {
        if (survive) world().DontDestroyOnLoad(gameObject());
    }
};
// Registered on first use: several tests share the one registry.
void RegisterSceneTestTypes() {
    Registry& r = Registry::Get();
    if (!r.FirstTime("SceneTestTypes")) return;
    r.Component<Keeper>("Keeper").Field("survive", &Keeper::survive);
}
}  // namespace

TEST(Scene, AsyncLoadHoldsActivationAndSwitchesOnALaterFrame) {
    RegisterSceneTestTypes();
    ContentDir dir("scenes");
    dir.Write(
        "scenes/Loading.json",
        R"({"objects": [{"name": "Bar"}, {"name": "Ads", "components": [{"type": "Keeper", "survive": true}]}]})");
    dir.Write("scenes/InGame.json", R"({"objects": [{"name": "Game"}]})");
    World w;
    SceneManager& sm = SceneManager::Of(w);
    ASSERT_TRUE(sm.LoadScene("Loading"));
    EXPECT_EQ(sm.activeSceneName(), "Loading");
    Ref<GameObject> bar(w.FindRoot("Bar"));

    auto op = sm.LoadSceneAsync("InGame");
    op->allowSceneActivation = false;
    // Ten frames are plenty for the load, yet without permission it waits at 0.9 with the old
    // scene alive.
    for (int i = 0; i < 10; ++i) w.Step(0.1f);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_TRUE(bar);

    op->allowSceneActivation = true;
    EXPECT_EQ(sm.activeSceneName(), "Loading");  // never inside the call that allows it
    w.Step(0.1f);
    w.Step(0.1f);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(sm.activeSceneName(), "InGame");
    EXPECT_FALSE(bar);
    EXPECT_NE(w.FindRoot("Game"), nullptr);
    EXPECT_NE(w.FindRoot("Ads"), nullptr);  // marked to survive
}

TEST(Scene, AMissingOrBrokenSceneKeepsTheCurrentOne) {
    RegisterSceneTestTypes();
    ContentDir dir("broken");
    dir.Write("scenes/A.json", R"({"objects": [{"name": "Here"}]})");
    // The JSON breaks off after "name":, so the load must fail before the current scene is
    // touched.
    dir.Write("scenes/B.json", R"({"objects": [ {"name": )");
    World w;
    SceneManager& sm = SceneManager::Of(w);
    ASSERT_TRUE(sm.LoadScene("A"));
    EXPECT_FALSE(sm.LoadScene("B"));
    EXPECT_FALSE(sm.LoadScene("../A"));
    EXPECT_EQ(sm.activeSceneName(), "A");
    EXPECT_NE(w.FindRoot("Here"), nullptr);
}
