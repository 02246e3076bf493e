/*
 * Runs the animator component inside a live world and checks what it does to other objects. A
 * controller comes from JSON text or a content folder, each world step advances its state, and the
 * effects are read back from a child's position, a renderer's animation fields and the calls
 * logged by a small listening component. The fixture tests share one hand-written controller,
 * while the asset tests write their content to a folder first, since loading looks names up there.
 * The listener must be registered before events or templates can reach it by name.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "../content/ContentFixture.h"
#include "engine/anim/Animator.h"
#include "engine/content/Content.h"
#include "engine/core/Asset.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

using namespace eng;

namespace {

// Receives the events, as a game component bound by name would.
class Bell : public Component {
public:
    // A log of the calls in order. Each entry ends in a space, so one string comparison checks
    // order, count and arguments together.
    std::string heard;
    void Ring(int times) { heard += "ring" + std::to_string(times) + " "; }
    // A null object is logged as "none", so an event whose object was not found shows up in the
    // comparison instead of crashing.
    void Show(GameObject* go) { heard += "show:" + (go ? go->name : std::string("none")) + " "; }
};

// Registered on first use: several tests share the one registry.
void RegisterBell() {
    Registry& r = Registry::Get();
    if (!r.FirstTime("Bell")) return;
    // These strings are what the clip events and the template refer to, so renaming one means
    // changing the JSON in this file too.
    r.Component<Bell>("Bell").Method("Ring", &Bell::Ring).Method("Show", &Bell::Show);
}

// "Still" until the "Swing" trigger; "Swing" loops every second, moving the
// child "Clapper" from x 0 to 1 and ringing at 0.5 s of each pass.
const char* kBell = R"({
  "parameters": [ {"name": "Swing", "type": "trigger"} ],
  "clips": [
    {"name": "Swing", "length": 1, "loop": true,
     "tracks": [ {"path": "Clapper", "property": "localPosition",
                  "keys": [ {"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [1, 0, 0]} ]} ],
     "events": [ {"time": 0.5, "function": "Ring", "int": 2}, {"time": 0.75, "function": "Show", "object": "Clapper"} ]}
  ],
  "states": [ {"name": "Still"}, {"name": "Swing", "clip": "Swing"} ],
  "transitions": [ {"from": "Still", "to": "Swing", "conditions": [ {"parameter": "Swing", "mode": "if"}]} ]
})";

// Builds a fresh world for each test, so no state or log carries over. The raw pointers refer to
// objects created through the world and are not deleted here.
struct BellAnimator : ::testing::Test {
    World world;
    GameObject* go = nullptr;
    GameObject* clapper = nullptr;
    Animator* anim = nullptr;
    Bell* bell = nullptr;

    void SetUp() override {
        world.MakeCurrent();
        RegisterBell();
        go = world.CreateGameObject("Bell");
        // The name has to match both the track's path and the Show event's object in the
        // controller JSON.
        clapper = world.CreateGameObject("Clapper", go->transform());
        bell = go->AddComponent<Bell>();
        anim = go->AddComponent<Animator>();
        std::string error;
        anim->controller = AnimatorController::FromJson(kBell, &error);
        ASSERT_TRUE(anim->controller) << error;
    }
    // At the default 0.1 s step, ten frames make one pass of the one-second Swing clip.
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
    float ClapperX() const { return clapper->transform()->localPosition().x; }
};

}  // namespace

// The step that takes the trigger already counts as the first 0.1 s of Swing, so ten frames reach
// 1.0 s and pass both events. In all 23 frames run after the trigger: 2.3 s is 0.3 s into the
// third pass, which puts the clapper at x 0.3.
TEST_F(BellAnimator, TriggerStartsTheSwingAndEventsCallOperationsOncePerPass) {
    Frames(3);
    EXPECT_EQ(anim->currentStateName(), "Still");
    EXPECT_EQ(bell->heard, "");
    anim->SetTrigger("Swing");
    Frames(10);  // one full pass
    EXPECT_EQ(anim->currentStateName(), "Swing");
    EXPECT_EQ(bell->heard, "ring2 show:Clapper ");
    Frames(10);
    EXPECT_EQ(bell->heard, "ring2 show:Clapper ring2 show:Clapper ");
    Frames(3);
    EXPECT_NEAR(ClapperX(), 0.3f, 1e-3f);
}

// Three frames stop the swing near 0.3 s, before the first event at 0.5 s. The 20 disabled frames
// would cover two passes if time still ran, so the empty log shows that it does not. The last 20
// frames show that the earlier trigger does not start the swing again.
TEST_F(BellAnimator, DisabledAnimatorFreezesSilentlyAndRestartsFromEntryWhenEnabled) {
    anim->SetTrigger("Swing");
    Frames(3);
    const float frozen = ClapperX();
    EXPECT_GT(frozen, 0.2f);
    anim->SetEnabled(false);
    Frames(20);
    EXPECT_EQ(ClapperX(), frozen);
    EXPECT_EQ(bell->heard, "");
    anim->SetEnabled(true);
    EXPECT_EQ(anim->currentStateName(), "Still");
    Frames(20);
    EXPECT_EQ(bell->heard, "");
}

// The scale goes back to 1 before the object is toggled, so the restart is tested apart from the
// hold. No step runs after the toggle: the entry state must be current at once.
TEST_F(BellAnimator, ReactivatedObjectRestartsFromEntryAndTimeScaleZeroHolds) {
    anim->SetTrigger("Swing");
    Frames(2);
    world.clock().timeScale = 0;
    const float held = ClapperX();
    Frames(20);
    EXPECT_EQ(ClapperX(), held);
    EXPECT_EQ(bell->heard, "");
    world.clock().timeScale = 1;
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(anim->currentStateName(), "Still");
}

// Needs its own registration call because it does not use the fixture, and the template names the
// component by string.
TEST(AnimatorAsset, TemplatesNameTheirControllerWhichLoadsFromTheAnimatorsFolder) {
    RegisterBell();
    ContentDir dir("anim-assets");
    dir.Write("animators/Bell.json", kBell);
    dir.Write("templates/BellTower.json", R"({
      "name": "Tower",
      "components": [ {"type": "Bell"}, {"type": "Animator", "controller": "Bell", "speed": 2} ],
      "children": [ {"name": "Clapper"} ]
    })");
    AssetDatabase& db = AssetDatabase::Get();
    {
        World world;
        world.MakeCurrent();
        GameObject* tower = Instantiate(db.Load<Template>("BellTower"));
        ASSERT_TRUE(tower);
        auto* anim = tower->GetComponent<Animator>();
        ASSERT_TRUE(anim && anim->controller);
        EXPECT_EQ(anim->controller->name, "Bell");
        anim->SetTrigger("Swing");
        for (int i = 0; i < 5; ++i) world.Step(0.1f);  // 0.5 s at double speed: one pass
        EXPECT_EQ(tower->GetComponent<Bell>()->heard, "ring2 show:Clapper ");
    }
    std::string error;
    // Followed from the animators folder, this path leads back to the Bell.json written above, so
    // the load must fail because of the name itself, not because a file is absent.
    EXPECT_FALSE(db.Load<AnimatorController>("../animators/Bell", &error));
    EXPECT_FALSE(db.Load<AnimatorController>("Missing", &error));
}

// A controller's clips can be a model's own animations: they pose the
// renderers drawing that model, keep the content's events, and take the
// animation's length when content gives none. A clip naming an animation the
// model lacks is an error naming the file, not a creature standing still.
TEST(AnimatorAsset, ModelClipsPoseTheRenderersThatDrawTheModel) {
    RegisterBell();
    namespace fs = std::filesystem;
    ContentDir dir("anim-models");
    fs::create_directories(dir.root / "models");
    fs::copy_file(fs::path(GAME_SOURCE_DIR) / "content/models/Kangaroo.glb", dir.root / "models/Roo.glb");
    // The same model under a second name gives a mesh that the clips do not mention but whose
    // skeleton matches.
    fs::copy_file(fs::path(GAME_SOURCE_DIR) / "content/models/Kangaroo.glb", dir.root / "models/Joey.glb");
    // Stand gives no animation, so the clip's own name picks it. Run names Hop explicitly, and
    // neither gives a length.
    dir.Write("animators/Roo.json", R"({
      "parameters": [ {"name": "Run", "type": "bool"} ],
      "clips": [ {"name": "Stand", "model": "Roo", "loop": true},
                 {"name": "Run", "model": "Roo", "animation": "Hop", "loop": true,
                  "events": [ {"time": 0.2, "function": "Ring", "int": 1} ]} ],
      "states": [ {"name": "Stand", "clip": "Stand"}, {"name": "Run", "clip": "Run"} ],
      "transitions": [ {"from": "Stand", "to": "Run", "conditions": [ {"parameter": "Run", "mode": "if"}]} ]
    })");
    dir.Write("animators/Typo.json", R"({
      "clips": [ {"name": "Hop", "model": "Roo", "animation": "Hopp"} ], "states": [ {"name": "Hop", "clip": "Hop"} ]
    })");
    dir.Write("animators/NoModel.json", R"({
      "clips": [ {"name": "Hop", "model": "Gone"} ], "states": [ {"name": "Hop", "clip": "Hop"} ]
    })");
    AssetDatabase& db = AssetDatabase::Get();
    {
        std::string error;
        auto controller = db.Load<AnimatorController>("Roo", &error);
        ASSERT_TRUE(controller) << error;
        auto mesh = db.Load<Mesh>("Roo", &error);
        ASSERT_TRUE(mesh) << error;
        const int hop = mesh->FindAnimation("Hop");
        // Guards the index below, since a negative result would become a huge size_t.
        ASSERT_GE(hop, 0);
        const float hopLength = mesh->animations[size_t(hop)].duration;
        EXPECT_NEAR(controller->clips[1].length, hopLength, 1e-4f);

        World world;
        world.MakeCurrent();
        GameObject* roo = world.CreateGameObject("Roo");
        auto* bell = roo->AddComponent<Bell>();
        GameObject* body = world.CreateGameObject("Body", roo->transform());
        auto* model = body->AddComponent<MeshRenderer>();
        model->mesh = "Roo";
        // A second creature with the same skeleton follows the same controller.
        GameObject* joey = world.CreateGameObject("Joey", body->transform());
        auto* twin = joey->AddComponent<MeshRenderer>();
        twin->mesh = "Joey";
        auto* prop = world.CreateGameObject("Prop", roo->transform())->AddComponent<MeshRenderer>();
        // Sits under the animated object but draws another mesh, so its animation must stay at -1.
        prop->mesh = "Cube";
        auto* anim = roo->AddComponent<Animator>();
        anim->controller = controller;
        world.Step(0.1f);
        EXPECT_EQ(model->animation, mesh->FindAnimation("Stand"));
        anim->SetBool("Run", true);
        world.Step(0.1f);  // Run starts, and this step is its first 0.1 s
        for (int i = 0; i < 7; ++i) world.Step(0.1f);
        EXPECT_EQ(model->animation, hop);
        // 0.8 s into a looping clip of hopLength seconds.
        EXPECT_NEAR(model->animationTime, std::fmod(0.8f, hopLength), 0.02f);
        // The event at 0.2 s is heard twice within 0.8 s, which holds only while the hop lasts
        // roughly 0.3 to 0.6 s. A model with a different hop length changes this string.
        EXPECT_EQ(bell->heard, "ring1 ring1 ");
        EXPECT_EQ(twin->animation, hop);
        EXPECT_EQ(twin->animationTime, model->animationTime);
        EXPECT_EQ(prop->animation, -1);
    }
    std::string error;
    EXPECT_FALSE(db.Load<AnimatorController>("Typo", &error));
    EXPECT_NE(error.find("Typo.json"), std::string::npos) << error;
    EXPECT_NE(error.find("no animation \"Hopp\" (it has: "), std::string::npos) << error;
    // Here the model itself is absent, and the message has to name it.
    EXPECT_FALSE(db.Load<AnimatorController>("NoModel", &error));
    EXPECT_NE(error.find("Gone"), std::string::npos) << error;
}
