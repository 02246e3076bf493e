/*
 * Checks when and in what order component handlers run as objects are activated, disabled, moved
 * and destroyed. Recorders write each call into a Journal, whose joined text is compared with the
 * expected sequence, so a missing, extra or misplaced call fails alike. Hooked components act from
 * inside a handler, to change the tree while the world is still walking it. Journals are often
 * cleared first, to leave only the calls of the step under test.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Recorder.h"
#include "engine/core/Log.h"

using namespace eng;

namespace {

// Runs an arbitrary action from a chosen handler.
class Hooked : public Component {
public:
    // Empty by default; a handler without an action does nothing.
    std::function<void(Hooked&)> onDisable, onEnable, onUpdate;
    void OnDisable() override {
        if (onDisable) onDisable(*this);
    }
    void OnEnable() override {
        if (onEnable) onEnable(*this);
    }
    void Update() override {
        if (onUpdate) onUpdate(*this);
    }
};

// Builds an unconstructed tree so handlers can be attached before anything runs.
struct Tree {
    Journal j;  // outlives the world, whose teardown still writes to it
    World world;
    GameObject* root;
    GameObject* child;
    GameObject* grandchild;
    // Nothing runs until a test calls FinishConstruction on the root, so the recorders, and hooks
    // added afterwards, also see Awake and the first OnEnable.
    Tree() {
        root = world.CreateUnconstructed("root", nullptr);
        child = world.CreateUnconstructed("child", root->transform());
        grandchild = world.CreateUnconstructed("grandchild", child->transform());
        AddRecorder(root, j, "root");
        AddRecorder(child, j, "child");
        AddRecorder(grandchild, j, "grand");
    }
};

}  // namespace

TEST(Lifecycle, ActivationRunsHandlersAtOnceParentsFirst) {
    Tree t;
    t.world.FinishConstruction(t.root);
    EXPECT_EQ(t.j.Join(), "root.Awake root.OnEnable child.Awake child.OnEnable grand.Awake grand.OnEnable");
    t.j.lines.clear();

    t.child->SetActive(false);
    EXPECT_EQ(t.j.Join(), "child.OnDisable grand.OnDisable");
    // The grandchild's own flag stays on; it is inactive only through its parent, which is why it
    // comes back with it.
    EXPECT_FALSE(t.grandchild->activeInHierarchy());
    EXPECT_TRUE(t.grandchild->activeSelf());
    t.j.lines.clear();

    t.child->SetActive(false);  // already inactive: nothing runs
    EXPECT_TRUE(t.j.lines.empty());

    t.child->SetActive(true);  // creation never runs twice
    EXPECT_EQ(t.j.Join(), "child.OnEnable grand.OnEnable");
}

TEST(Lifecycle, StartRunsOnceBeforeTheFirstUpdateAndOnlyWhenEnabled) {
    Journal j;
    World w;
    GameObject* go = w.CreateGameObject("a");
    Recorder* r = AddRecorder(go, j, "a");
    r->SetEnabled(false);
    // Drops the OnDisable written by SetEnabled(false) above.
    j.lines.clear();
    w.Step(0.016f);
    EXPECT_TRUE(j.lines.empty());
    r->SetEnabled(true);
    w.Step(0.016f);
    w.Step(0.016f);
    // The first frame after enabling gives Start and Update, the second only Update.
    EXPECT_EQ(j.Join(), "a.OnEnable a.Start a.Update a.Update");
}

TEST(Lifecycle, HandlerThatHidesItsOwnObjectDuringACascadeStaysHidden) {
    Tree t;
    auto* h = t.child->AddComponent<Hooked>();
    int disables = 0;
    h->onDisable = [&](Hooked& self) {
        ++disables;
        self.gameObject()->SetActive(false);  // hides itself while the root is going down
    };
    t.world.FinishConstruction(t.root);
    t.root->SetActive(false);
    t.root->SetActive(true);
    // The SetActive call inside the handler must not run OnDisable again. It still clears the
    // child's own flag, so turning the root back on leaves child and grandchild down.
    EXPECT_EQ(disables, 1);
    EXPECT_FALSE(t.child->activeSelf());
    EXPECT_FALSE(t.grandchild->activeInHierarchy());
}

TEST(Lifecycle, HandlerThatDeactivatesAnAncestorMidCascadeRunsNothingTwice) {
    Tree t;
    auto* h = t.grandchild->AddComponent<Hooked>();
    // Runs when root and child have already had their OnDisable, so this call has only the child's
    // own flag left to change.
    h->onDisable = [&](Hooked&) { t.child->SetActive(false); };
    t.world.FinishConstruction(t.root);
    t.j.lines.clear();
    t.root->SetActive(false);
    EXPECT_EQ(t.j.Join(), "root.OnDisable child.OnDisable grand.OnDisable");
    t.j.lines.clear();
    t.root->SetActive(true);
    // The child's flag is now off, which also holds back the grandchild below it.
    EXPECT_EQ(t.j.Join(), "root.OnEnable");
}

TEST(Lifecycle, DestructionIsDeferredAndHandlesDieWithTheObject) {
    Journal j;
    World w;
    GameObject* go = w.CreateGameObject("victim");
    GameObject* kid = w.CreateGameObject("kid", go->transform());
    AddRecorder(go, j, "v");
    Ref<GameObject> handle(go);
    Ref<Recorder> kidRec(AddRecorder(kid, j, "k"));
    w.Step(0.016f);
    j.lines.clear();

    w.Destroy(go);
    EXPECT_TRUE(handle);  // still there until the end of the frame
    w.Step(0.016f);       // no Update for an object waiting to go
    EXPECT_FALSE(handle);
    EXPECT_FALSE(kidRec);
    // All OnDisable calls come before the first OnDestroy, and parents come before children in
    // both rounds.
    EXPECT_EQ(j.Join(), "v.OnDisable k.OnDisable v.OnDestroy k.OnDestroy");
    EXPECT_TRUE(w.RootObjects().empty());
}

// Chains two destructions: a removes itself from its own Update, and its OnDisable then queues b.
// The second step leaves room for what was queued during the first.
TEST(Lifecycle, DestroyHandlersMayDestroyMoreAndSelfDestroyInUpdateIsSafe) {
    World w;
    GameObject* a = w.CreateGameObject("a");
    GameObject* b = w.CreateGameObject("b");
    Ref<GameObject> rb(b);
    auto* h = a->AddComponent<Hooked>();
    h->onUpdate = [&](Hooked& self) { w.Destroy(self.gameObject()); };
    h->onDisable = [&](Hooked&) { w.Destroy(b); };
    w.Step(0.016f);
    w.Step(0.016f);
    EXPECT_FALSE(rb);
    EXPECT_TRUE(w.objects().empty());
}

TEST(Lifecycle, ReparentingUnderAnInactiveParentDeactivates) {
    Journal j;
    World w;
    GameObject* hidden = w.CreateGameObject("hidden");
    hidden->SetActive(false);
    GameObject* go = w.CreateGameObject("go");
    AddRecorder(go, j, "go");
    j.lines.clear();
    // The object's own flag is not touched; the inactive parent alone makes OnDisable run.
    go->transform()->SetParent(hidden->transform());
    EXPECT_EQ(j.Join(), "go.OnDisable");
    EXPECT_FALSE(go->activeInHierarchy());
}

TEST(Lifecycle, TimeScaleZeroStopsFixedStepsButNotFrames) {
    World w;
    struct Counter : Component {
        int fixed = 0, frames = 0;
        void FixedUpdate() override { ++fixed; }
        void Update() override { ++frames; }
    };
    auto* c = w.CreateGameObject("c")->AddComponent<Counter>();
    for (int i = 0; i < 60; ++i) w.Step(1.0f / 60.0f);
    EXPECT_EQ(c->fixed, 50);  // 0.02 s steps over one second
    // Game time stands still, so no further fixed step falls due, while Update still runs once a
    // frame: 60 + 60 = 120.
    w.clock().timeScale = 0.0f;
    for (int i = 0; i < 60; ++i) w.Step(1.0f / 60.0f);
    EXPECT_EQ(c->fixed, 50);
    EXPECT_EQ(c->frames, 120);
}

TEST(Lifecycle, ADestroyQueuedByATeardownHandlerIsSafeWhenItsTargetGoesFirst) {
    // The HUD destroys the pawns in its deactivation; at teardown those pawns may
    // already be gone with their parent by the time the queue is flushed.
    auto w = std::make_unique<World>();
    GameObject* root = w->CreateGameObject("root");
    GameObject* kid = w->CreateGameObject("kid", root->transform());
    auto* h = root->AddComponent<Hooked>();
    // The handler needs the plain pointer: unique_ptr::reset clears w before it deletes the world,
    // so w would be null inside the handler.
    World* raw = w.get();
    h->onDisable = [raw, kid](Hooked&) { raw->Destroy(kid); };
    w->Step(0.016f);
    w.reset();  // must not touch the freed child
    // There is nothing left to compare; reaching this line is the result.
    SUCCEED();
}
