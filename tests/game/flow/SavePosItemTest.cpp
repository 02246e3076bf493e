/*
 * Checks which parts of a scripted object's starting state are put back when its restore component
 * becomes active. The fixture moves a target away from its start and builds the component on an
 * inactive holder. A case chooses the kind, the checkpoint and the Prefs values, and only then
 * calls Activate. What happens depends on the kind, and for some kinds also on the checkpoint in
 * GameController or on the saved drone progress. The results are read from the target's transform,
 * collider, body, agent, materials and active flag.
 */
#include <gtest/gtest.h>

#include "../DataDir.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/flow/GameController.h"
#include "game/items/Items.h"
#include "game/storage/Prefs.h"
#include "game/storage/SavePosItem.h"

using namespace game;

namespace {

// Start and moved values differ in position and in the y angle (90 against 30), so an object that
// was not restored cannot pass as restored.
constexpr Vector3 kStartPos{1, 2, 3};
constexpr Vector3 kStartRot{0, 90, 0};
constexpr Vector3 kMovedPos{9, 9, 9};
constexpr Vector3 kMovedRot{0, 30, 0};

// A scripted object moved away from its start, with the restore component
// built inactive so each case decides the keys before it wakes.
struct Fixture {
    // Declared first, so it is created before and destroyed after the other members. The raw
    // pointers below refer to objects living in this world.
    World w;
    GameController* gc = nullptr;
    GameObject* holder = nullptr;
    GameObject* target = nullptr;
    SavePosItem* item = nullptr;
    NavMeshAgent* agent = nullptr;
    BoxCollider* box = nullptr;
    Rigidbody* body = nullptr;
    Items* items = nullptr;
    std::shared_ptr<Texture> red = std::make_shared<Texture>();

    Fixture(Item kind, int checkpoint) {
        w.MakeCurrent();
        GameObject* managers = w.CreateGameObject("Managers");
        gc = managers->AddComponent<GameController>();
        // Has to be in place before Activate, as several kinds restore only at a certain
        // checkpoint.
        gc->vtSpawnAgain = checkpoint;

        target = w.CreateGameObject("Target");
        target->transform()->SetLocalPosition(kMovedPos);
        target->transform()->SetLocalEulerAngles(kMovedRot);
        box = target->AddComponent<BoxCollider>();
        // Starts disabled, so an enabled collider afterwards can only come from the restore.
        box->SetEnabled(false);
        body = target->AddComponent<Rigidbody>();
        agent = target->AddComponent<NavMeshAgent>();
        // The agent starts in the opposite state to the one the tests expect: on for
        // KangarooChaiseMap2, which must switch it off, and off for JesterChaiseMap3, which must
        // switch it on.
        agent->SetEnabled(kind == Item::KangarooChaiseMap2);
        items = target->AddComponent<Items>();
        auto* renderer = target->AddComponent<MeshRenderer>();
        // Two separate materials are needed because the mini-game button colours index 1 and must
        // leave index 0 alone.
        renderer->SetMaterials({std::make_shared<Material>(), std::make_shared<Material>()});
        items->changeColorElevator = renderer;
        items->textureRed = red;

        holder = w.CreateUnconstructed("Restore", nullptr);
        // While the holder is inactive the fields can be filled in without triggering the restore.
        // FinishConstruction does not activate it; that is left to Activate.
        holder->SetActive(false);
        item = holder->AddComponent<SavePosItem>();
        item->localPos = kStartPos;
        item->localRot = kStartRot;
        item->objTransform = target->transform();
        item->navKangarooMap2 = agent;
        item->nameItem = kind;
        w.FinishConstruction(holder);
    }
    void Activate() { holder->SetActive(true); }
    bool PosRestored() const { return Vector3::Distance(target->transform()->localPosition(), kStartPos) < 1e-4f; }
    // Comparing y is enough, since start and moved rotation are both 0 on the other axes.
    bool RotRestored() const { return std::abs(target->transform()->localEulerAngles().y - 90.0f) < 1e-3f; }
};

}  // namespace

TEST(SavePosItem, EachKindRestoresItsOwnPartOfTheStartingState) {
    struct Case {
        Item kind;
        int checkpoint;
        bool pos;
        bool rot;
        bool collider;
    };
    // Pairs of rows with the same kind show the checkpoint rule: KangarooChaiseMap2 moves back at
    // 0 but not at 1, while TauRevive2Map2 does so at 1 but not at 0. Kinds listed at a single
    // checkpoint say nothing about the others.
    const Case cases[] = {
        {Item::NONE, 0, false, false, false},
        {Item::Bacnhaymap1, 3, true, true, false},
        {Item::KangarooChaiseMap1, 3, true, true, false},
        {Item::KangarooChaiseMap2, 0, true, false, false},
        {Item::KangarooChaiseMap2, 1, false, false, false},
        {Item::khoivuongmap1, 2, true, false, false},
        {Item::CuaLa, 2, true, false, false},
        {Item::LanCan1Map2, 0, false, true, false},
        {Item::LanCan1Map2, 1, false, false, false},
        {Item::BoxRevive1Map2, 0, false, false, true},
        {Item::BoxRevive1Map2, 1, false, false, false},
        {Item::TauRevive2Map2, 0, false, false, false},
        {Item::TauRevive2Map2, 1, true, false, false},
        {Item::JesterLookMap3, 0, true, true, false},
        {Item::JesterChaiseMap3, 0, true, true, false},
        {Item::ButtonMiniGame, 0, false, false, true},
    };
    for (const Case& c : cases) {
        // Created before the fixture and therefore destroyed after it, once per case.
        DataDir dir("savepos");
        Fixture f(c.kind, c.checkpoint);
        f.Activate();
        const std::string what =
            "kind " + std::to_string(static_cast<int>(c.kind)) + " checkpoint " + std::to_string(c.checkpoint);
        EXPECT_EQ(f.PosRestored(), c.pos) << what;
        EXPECT_EQ(f.RotRestored(), c.rot) << what;
        EXPECT_EQ(f.box->enabled(), c.collider) << what;
        // Restoring must not hide the target for any kind in this table; only the remote and the
        // batteries are tested for that.
        EXPECT_TRUE(f.target->activeSelf()) << what;
    }
}

TEST(SavePosItem, KindsWithSideEffectsOnBodiesAgentsAndIndicators) {
    DataDir dir("savepos-effects");
    {
        // Each block closes before the next fixture is built, so two worlds never exist at once.
        Fixture f(Item::Bacnhaymap1, 0);
        f.Activate();
        EXPECT_EQ(f.body->constraints, FreezeAll);
    }
    {
        Fixture f(Item::KangarooChaiseMap2, 0);
        f.Activate();
        EXPECT_FALSE(f.agent->enabled());
    }
    {
        Fixture f(Item::JesterChaiseMap3, 0);
        f.Activate();
        EXPECT_TRUE(f.agent->enabled());
    }
    {
        Fixture f(Item::ButtonMiniGame, 0);
        f.Activate();
        auto* renderer = f.items->changeColorElevator.get();
        EXPECT_EQ(renderer->material(1)->mainTexture, f.red);
        EXPECT_NE(renderer->material(0)->mainTexture, f.red);
    }
}

TEST(SavePosItem, TheRemoteAndTheBatteriesFollowTheDroneProgress) {
    struct Case {
        Item kind;
        int remote;
        int drone;
        bool shown;
    };
    // The remote is shown until it is owned. The batteries need the remote (1) and a drone value
    // below 2: 1/0 and 1/1 show them, 1/2 and 0/0 do not.
    const Case cases[] = {
        {Item::REMOTECONTROL, 0, 0, true}, {Item::REMOTECONTROL, 1, 0, false}, {Item::BATTERIES, 1, 0, true},
        {Item::BATTERIES, 1, 1, true},     {Item::BATTERIES, 1, 2, false},     {Item::BATTERIES, 0, 0, false},
    };
    for (const Case& c : cases) {
        DataDir dir("savepos-drone");
        // Prefs are written before Activate, because the restore decides from them whether the
        // target shows.
        Prefs::SAVE_REMOTECONTROL = c.remote;
        Prefs::SAVE_DRONECONTROL = c.drone;
        Fixture f(c.kind, 0);
        if (c.kind == Item::BATTERIES) f.target->SetActive(true);
        f.Activate();
        EXPECT_EQ(f.target->activeSelf(), c.shown)
            << "kind " << static_cast<int>(c.kind) << " remote " << c.remote << " drone " << c.drone;
        // Asks for the opposite of what the saved progress gave, to prove that a direct call
        // overrides it.
        f.item->DisplayAndHide(!c.shown);
        EXPECT_EQ(f.target->activeSelf(), !c.shown);
    }
}
