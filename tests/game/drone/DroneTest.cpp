// The drone: its free flight, the recall-point zones, the barrier only it
// clears, and the first presses of the two drone buttons.
#include <cmath>

#include "../player/PlayRig.h"
#include "engine/content/Content.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/NetworkReachability.h"
#include "game/drone/CheckTeleportDrone.h"
#include "game/drone/DroneColliderGhost.h"
#include "game/drone/DroneMovement.h"

using namespace playtest;

namespace {

// Extends the play rig with one map and one drone made from the "Drone" template, both registered
// on the game controller so that HUD and zone code can reach them. The drone starts at height 20,
// well clear of anything a test puts near the ground.
struct DroneRig : PlayRig {
    DroneMovement* drone = nullptr;
    MapController* map = nullptr;

    // The asset root has to be set before the template is loaded, because Load looks the name up
    // under it. The offline flag goes straight to the base rig and decides whether the network
    // starts as reachable.
    explicit DroneRig(const std::string& name, bool offline = false) : PlayRig("drone-" + name, offline) {
        AssetDatabase::Get().SetRoot(std::string(GAME_SOURCE_DIR) + "/content");
        GameObject* mapObj = Obj("Map1");
        map = mapObj->AddComponent<MapController>();
        world->FinishConstruction(mapObj);
        gc->mapController = map;
        hud->gameObject()->SetActive(true);
        auto t = AssetDatabase::Get().Load<Template>("Drone");
        GameObject* go = Instantiate(t, Vector3{0, 20, 0}, Quaternion::identity());
        drone = go->GetComponent<DroneMovement>();
        gc->droneMovement = drone;
    }

    // Gives the drone control, fixes its pitch and holds the stick for the given time. Nothing is
    // undone on return: canMove stays true and the stick keeps its last input, so any later
    // stepping flies on until a test changes one of them.
    void Fly(float pitch, Vector2 axes, float seconds) {
        drone->canMove = true;
        drone->camTarget->transform()->SetEulerAngles({pitch, 0, 0});
        drone->setCamControl->SetEnabled(false);  // hold the pitch still
        stick->input = axes;
        Seconds(seconds);
    }
};

// Makes a trigger box but leaves its construction open. The caller adds its component, fills in
// the fields and then calls FinishConstruction itself.
GameObject* Trigger(PlayRig& r, const std::string& name, Vector3 at, Vector3 size, bool active = true) {
    GameObject* go = r.Obj(name, nullptr, active);
    go->transform()->SetPosition(at);
    auto* box = go->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    return go;
}

}  // namespace

TEST(DroneMovement, FliesAlongItsCameraWithoutGravity) {
    DroneRig r("flight");
    DroneMovement* d = r.drone;
    ASSERT_TRUE(d->controller && d->rb && d->camTarget && d->setCamControl);
    EXPECT_TRUE(d->gameObject()->CompareTag("Drone"));
    EXPECT_EQ(d->joystick.get(), r.stick);

    r.Seconds(1);
    // parked: no gravity, no flight
    ExpectNear(d->transform()->position(), {0, 20, 0});

    struct Case {
        float pitch;
        Vector3 perSecond;
    };
    // Positive pitch points down. At full stick the speed is 15 units a second, so pitch 35 should
    // give about -8.6 in y and 12.3 in z after one second, and pitch -15 should climb by about
    // 3.9.
    const float down35 = std::sin(35 * Mathf::Deg2Rad), fwd35 = std::cos(35 * Mathf::Deg2Rad);
    for (const Case& c : {Case{0, {0, 0, 15}}, Case{35, {0, -15 * down35, 15 * fwd35}},
                          Case{-15, {0, 15 * std::sin(15 * Mathf::Deg2Rad), 15 * std::cos(15 * Mathf::Deg2Rad)}}}) {
        // Each case measures from where the previous one ended, so only the displacement counts.
        const Vector3 from = d->transform()->position();
        r.Fly(c.pitch, {0, 1}, 1.0f);
        ExpectNear(d->transform()->position() - from, c.perSecond, 0.3f);
    }
    // Half a second at 15 units a second gives the expected 7.5 along x.
    const Vector3 from = d->transform()->position();
    r.Fly(0, {1, 0}, 0.5f);
    // sideways along the pivot's right
    ExpectNear(d->transform()->position() - from, {7.5f, 0, 0}, 0.2f);

    // The stick is still held sideways from the last Fly, so clearing canMove is the one thing
    // that can keep the drone still here.
    d->canMove = false;
    const Vector3 parked = d->transform()->position();
    r.Seconds(0.5f);
    // without control the stick does nothing
    ExpectNear(d->transform()->position(), parked);
}

TEST(DroneMovement, WallsStopTheDrone) {
    DroneRig r("walls");
    GameObject* wall = r.Obj("Wall");
    wall->transform()->SetPosition({0, 20, 4});
    // The wall is 1 thick and centred on z 4, so its near face is at 3.5. Without it, one second
    // of flight would carry the drone to z 15.
    wall->AddComponent<BoxCollider>()->size = {10, 10, 1};
    r.w().FinishConstruction(wall);
    r.Fly(0, {0, 1}, 1.0f);
    EXPECT_LT(r.drone->transform()->position().z, 3.5f - 0.29f);
    EXPECT_NEAR(r.drone->transform()->position().y, 20.0f, 1e-3f);
}

TEST(CheckTeleportDrone, PassingAZoneMovesTheRecallPointAndArmsTheNext) {
    DroneRig r("recall-zones");
    VTPosTeleDrone points;
    // Recall point n lies at x = 10 * (n + 1), so the drone's x after a recall tells which point
    // was used.
    for (float x : {10.0f, 20.0f, 30.0f}) {
        GameObject* p = r.Obj("Point");
        p->transform()->SetPosition({x, 2, 0});
        r.w().FinishConstruction(p);
        points.posTele.push_back(p->transform());
    }
    r.map->vTPosTeleDrone = {points};
    Prefs::SAVE_LEVEL_GAME = 0;

    r.hud->ChangeLocationDron();
    // before any zone: point 0
    ExpectNear(r.drone->transform()->position(), {10, 2, 0});
    r.popups->ShowPopup(PopupUI::None);  // the first recall's reward offer

    // The second zone starts switched off. It can only be entered if passing the first one
    // switches it on through locationNext.
    GameObject* second = Trigger(r, "Zone2", {0, 1, 8}, {6, 2, 1}, false);
    auto* zone2 = second->AddComponent<CheckTeleportDrone>();
    zone2->id = 2;
    r.w().FinishConstruction(second);
    GameObject* first = Trigger(r, "Zone1", {0, 1, 4}, {6, 2, 1});
    auto* zone1 = first->AddComponent<CheckTeleportDrone>();
    zone1->id = 1;
    zone1->locationNext = second;
    r.w().FinishConstruction(first);

    // The drone passing a zone does nothing; the walking player does.
    zone1->OnTriggerEnter(*r.drone->controller);
    // Calling the handler with the drone's collider must leave the recall point at 0 and the zone
    // armed for the player.
    EXPECT_EQ(r.map->locationTeleport, 0);
    PlayerMovement* pm = r.Pawn({0, 0, 0});
    // A hundred steps of 0.1 walk the player from z 0 to z 10, through the zones centred on 4 and
    // 8. A frame runs after each step so that the triggers are noticed on the way.
    for (int i = 0; i < 100; ++i) {
        pm->controller->Move({0, 0, 0.1f});
        r.Frames(1);
    }
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    EXPECT_EQ(r.map->locationTeleport, 2);

    // Recall while flying: moved, still in flight, rotation kept.
    r.gc->ChangeDrone();
    // A turn of 45 degrees makes it visible if the recall were to reset the rotation.
    r.drone->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    r.hud->ChangeLocationDron();
    ExpectNear(r.drone->transform()->position(), {30, 2, 0});
    EXPECT_TRUE(r.drone->canMove);
    EXPECT_NEAR(r.drone->transform()->eulerAngles().y, 45.0f, 1e-2f);
}

TEST(DroneColliderGhost, TheCobwebGivesWayToTheDroneOnly) {
    DroneRig r("ghost");
    GameObject* web = r.Obj("Cobweb");
    web->transform()->SetPosition({0, 20, 3});
    GameObject* solid = r.Obj("Solid", web);
    solid->AddComponent<BoxCollider>()->size = {3, 3, 0.2f};
    auto* zone = web->AddComponent<BoxCollider>();
    zone->isTrigger = true;
    // The trigger reaches 0.75 either side of the web's centre while the solid box is only 0.2
    // thick, so the drone touches the trigger before the solid part can stop it.
    zone->size = {4, 4, 1.5f};
    web->AddComponent<DroneColliderGhost>();
    r.w().FinishConstruction(web);

    PlayerMovement* pm = r.Pawn({0, 18.2f, 2});
    web->GetComponent<DroneColliderGhost>()->OnTriggerEnter(*pm->controller);
    EXPECT_TRUE(web->activeSelf());
    // With the pawn switched off, only the drone can be what clears the web below.
    pm->gameObject()->SetActive(false);

    r.Fly(0, {0, 1}, 1.0f);
    EXPECT_FALSE(web->activeSelf());
    EXPECT_GT(r.drone->transform()->position().z, 6.0f) << "the way is open";
}

TEST(DroneButtons, FirstPressesOfferOnlyWithTheGateOpen) {
    struct Case {
        bool online;
        float adTimer;
        bool offered;
    };
    // The gate needs both a connection and an ad timer that has run down. The second case fails
    // the first condition, the third fails the other with 30 left on the timer.
    for (const Case& c : {Case{true, 0, true}, Case{false, 0, false}, Case{true, 30, false}}) {
        DroneRig r(c.online ? "offer-on" : "offer-off", !c.online);
        Prefs::SAVE_FIRSTCHECKDRONE = 1;  // the device has flown before: no speech
        r.ads->timeShowAdsInGame = c.adTimer;
        r.hud->ChangeDrone();
        EXPECT_EQ(r.rewards->gameObject()->activeSelf(), c.offered);
        // The first press is recorded as used even when the gate refused the offer.
        EXPECT_EQ(Prefs::SAVE_ClickRemoteDroneFirst, 1);
        // Closing the popup makes the next check depend on the recall button alone.
        r.rewards->gameObject()->SetActive(false);
        r.hud->ChangeLocationDron();
        EXPECT_EQ(r.rewards->gameObject()->activeSelf(), c.offered);
        EXPECT_EQ(r.rewards->namePop, c.offered ? "RecallDrone" : "");
        r.rewards->gameObject()->SetActive(false);

        // Later presses never offer, even when the first was refused by the gate.
        static_cast<LocalNetworkReachability&>(r.hub->Network()).SetOnline(true);
        // Network and timer now both allow an offer, so only the record of the earlier presses can
        // hold it back.
        r.ads->timeShowAdsInGame = 0;
        r.hud->ChangeDrone();
        r.hud->ChangeLocationDron();
        EXPECT_FALSE(r.rewards->gameObject()->activeSelf());
    }
}
