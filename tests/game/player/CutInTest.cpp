// Camera cut-ins: the returning cut-in that lends the view to a fixed camera
// and gives it back, the spike death that ends on the lose screen, and what
// each kind changes on the side.
#include "PlayRig.h"
#include "engine/camera/CameraBrain.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/enemies/JesterChaiseMovement.h"
#include "game/player/BoxRotationCamera.h"

using namespace playtest;

namespace {

// Plays camera cut-ins on a small map with one player and checks what they hold and when they let
// go. A cut switches on its own camera if it has one, holds the stick, the drone button and the
// player's camera target, and gives them back after a delay. Some tests walk the player into a
// zone and others call ChangeCam directly, then look just before and just after a time limit. The
// brain's default blend starts at 0, so a cut's temporary half second stands out.
struct CutRig : PlayRig {
    CameraBrain* brain = nullptr;
    PlayerMovement* pm = nullptr;
    MapController* map = nullptr;

    explicit CutRig(const std::string& name) : PlayRig("cut-" + name) {
        GameObject* brainObj = Obj("Brain");
        brain = brainObj->AddComponent<CameraBrain>();
        brain->SetDefaultBlendTime(0);
        world->FinishConstruction(brainObj);
        gc->cameraBrain = brain;
        GameObject* mapObj = Obj("Map1");
        map = mapObj->AddComponent<MapController>();
        world->FinishConstruction(mapObj);
        gc->mapController = map;
        gc->inGame = true;
        hud->gameObject()->SetActive(true);
        pm = Pawn({0, 0, 0});
    }

    BoxRotationCamera* Zone(RotationCam kind, float z, bool withCam, bool oneShot) {
        GameObject* go = Obj("CutIn", map->gameObject());
        go->transform()->SetPosition({0, 1, z});
        auto* box = go->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = {4, 2, 1};
        auto* cut = go->AddComponent<BoxRotationCamera>();
        cut->rotationCam = kind;
        // Without this reference the cut has no collider to switch off, so the same zone plays
        // again on the next entry.
        if (oneShot) cut->boxCollider = box;
        if (withCam) cut->cam = Obj("CutCam", go, false);
        world->FinishConstruction(go);
        return cut;
    }

    bool ControlsLocked() {
        auto* droneButton = hud->drone.btnChangeCamDrone->GetComponent<Button>();
        // True only while all three are held. Once any one of them is released it reads false, so
        // a false result does not show that all three are back.
        return !stick->enabled() && !droneButton->enabled() && !pm->camTarget->activeSelf();
    }

    void WalkTo(float z) {
        // The way is split into 20 equal moves with a frame after each, so the player passes
        // through the trigger instead of jumping across it.
        const float step = (z - pm->transform()->position().z) / 20;
        for (int i = 0; i < 20; ++i) {
            pm->controller->Move({0, 0, step});
            Frames(1);
        }
    }
};

}  // namespace

TEST(BoxRotationCamera, AReturningCutLendsTheViewForItsTimeAndPlaysOnce) {
    CutRig r("returning");
    BoxRotationCamera* cut = r.Zone(RotationCam::CamLookStickMap1, 3, true, true);
    r.WalkTo(3);  // about a third of a second
    EXPECT_TRUE(cut->cam->activeSelf());
    EXPECT_TRUE(r.ControlsLocked());
    EXPECT_FLOAT_EQ(r.brain->DefaultBlendTime(), 0.5f);
    EXPECT_FALSE(cut->boxCollider->enabled());

    // The zone starts at z = 2.5, so the player was already inside for the last few steps of the
    // walk. Those frames plus 3.0 s carry the clock just past the 3 s cut.
    r.Seconds(3.0f);  // just past 3 s in the zone
    EXPECT_FALSE(cut->cam->activeSelf());
    EXPECT_FALSE(r.ControlsLocked());
    EXPECT_FLOAT_EQ(r.brain->DefaultBlendTime(), 0.5f) << "the blend back still takes half a second";
    r.Seconds(0.5f);
    EXPECT_FLOAT_EQ(r.brain->DefaultBlendTime(), 0.0f);

    // He has to leave the zone first, since only a fresh entry could start the cut again.
    r.WalkTo(0);
    r.WalkTo(3);
    EXPECT_FALSE(cut->cam->activeSelf()) << "a switched-off zone does not play again";
}

TEST(BoxRotationCamera, WithoutCameraOrColliderTheCutStillLocksAndReplays) {
    CutRig r("bare");
    BoxRotationCamera* cut = r.Zone(RotationCam::CamLookStickMap1, 3, false, false);
    r.WalkTo(3);
    EXPECT_TRUE(r.ControlsLocked()) << "the view stays where it is, the controls are held";
    r.Seconds(3);
    EXPECT_FALSE(r.ControlsLocked());
    r.WalkTo(0);
    r.WalkTo(3);
    EXPECT_TRUE(r.ControlsLocked()) << "no collider to switch off: every entry plays";
    EXPECT_TRUE(cut->gameObject()->activeSelf());
}

TEST(BoxRotationCamera, TheSpikeDeathShowsTheLoseScreenThreeAndAHalfSecondsLater) {
    CutRig r("spike");
    BoxRotationCamera* cut = r.Zone(RotationCam::CamEndOngTruot1Map1, 3, true, true);
    // The blood objects are not children of the map, so switching the map off would not change
    // their own flags; the death sequence has to hide them itself.
    GameObject* bloodA = r.Obj("BloodA", nullptr, false);
    GameObject* bloodB = r.Obj("BloodB", nullptr, false);
    cut->blood = {bloodA, bloodB};
    r.hud->uIEndGame = r.Obj("EndOverlay", r.hud->gameObject(), false);

    cut->ChangeCam();
    EXPECT_TRUE(r.Playing("SpikeAttackPlayer"));
    EXPECT_TRUE(bloodA->activeSelf() && bloodB->activeSelf());
    EXPECT_TRUE(cut->cam->activeSelf());
    EXPECT_TRUE(r.hud->uIEndGame->activeSelf());
    EXPECT_FALSE(r.stick->enabled());
    r.Seconds(0.6f);
    EXPECT_FLOAT_EQ(r.brain->DefaultBlendTime(), 0.0f);
    // 0.6 + 2.8 = 3.4 s is just short of the 3.5 s limit, and the next 0.2 s passes it at 3.6 s.
    r.Seconds(2.8f);
    EXPECT_TRUE(r.gc->inGame) << "still watching the spikes";
    EXPECT_FALSE(r.ui->loseUI->gameObject()->activeSelf());
    r.Seconds(0.2f);
    EXPECT_TRUE(r.ui->loseUI->gameObject()->activeSelf());
    EXPECT_FALSE(r.gc->inGame);
    EXPECT_FALSE(r.map->gameObject()->activeSelf());
    EXPECT_FALSE(bloodA->activeSelf() || bloodB->activeSelf());
    EXPECT_TRUE(cut->boxCollider->enabled()) << "the death leaves the zone armed for the retry";
}

TEST(BoxRotationCamera, KindsHideShowOrHoldTheirObjects) {
    CutRig r("kinds");
    // These zones stand at z = 10 and beyond while the player stays at 0, so they play only
    // through the direct calls.
    BoxRotationCamera* hide = r.Zone(RotationCam::CamLockJester2Map2, 10, false, true);
    hide->objActive = r.Obj("Jester");
    hide->ChangeCam();
    EXPECT_FALSE(hide->objActive->activeSelf());

    BoxRotationCamera* show = r.Zone(RotationCam::CamLockJesterComplexMap3, 20, false, true);
    show->activeTrue = {r.Obj("Rig", nullptr, false), r.Obj("Bars", nullptr, false)};
    show->ChangeCam();
    for (const auto& go : show->activeTrue) EXPECT_TRUE(go->activeSelf());

    // The cuts above hold the same controls as the next one. Waiting until they are over keeps
    // their release from being mistaken for the release tested below.
    r.Seconds(4);
    BoxRotationCamera* hold = r.Zone(RotationCam::CamLockKeyCardJesterChaise, 30, false, true);
    GameObject* jester = r.Obj("Chaser");
    jester->transform()->SetPosition({20, 0, 20});
    auto* agent = jester->AddComponent<NavMeshAgent>();
    // The catch collider sits on its own child, as the chaser's template has it.
    GameObject* catchZone = r.Obj("CatchZone", jester);
    auto* catchBox = catchZone->AddComponent<BoxCollider>();
    auto* chaser = jester->AddComponent<JesterChaiseMovement>();
    chaser->aIJesterChaise = agent;
    // The collider is handed over explicitly because it sits on a child object and not beside the
    // agent.
    chaser->boxJester = catchBox;
    r.w().FinishConstruction(jester);
    hold->jesterChaise = chaser;
    // The cut ends after 2 s and the chaser is held until 2.5 s. At 2.4 s the controls are
    // therefore free while the agent is still off, and at 2.6 s both the agent and the catch
    // collider are back.
    hold->time = 2;
    hold->ChangeCam();
    EXPECT_FALSE(agent->enabled());
    EXPECT_FALSE(catchBox->enabled());
    r.Seconds(2.4f);
    EXPECT_FALSE(agent->enabled()) << "held half a second past the cut-in";
    EXPECT_FALSE(r.ControlsLocked());
    r.Seconds(0.2f);
    EXPECT_TRUE(agent->enabled());
    EXPECT_TRUE(catchBox->enabled());

    // Runs after the previous cut has let go, so controls that are still free show that this kind
    // takes no hold of them.
    BoxRotationCamera* none = r.Zone(RotationCam::NONE, 40, false, true);
    none->ChangeCam();
    EXPECT_FALSE(r.ControlsLocked());
}
