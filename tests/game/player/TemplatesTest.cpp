/*
 * Loads templates from the project's content folder, instantiates them into a rig's world and
 * checks that the references between their components are filled in. The player is also stepped
 * through landing, standing and jumping, because wrong ground settings show only in motion. The
 * rig is created first, as the new pawn is expected to hold the rig's own stick.
 */
#include <gtest/gtest.h>

#include "PlayRig.h"
#include "engine/content/Content.h"
#include "engine/nav/PathAgent.h"
#include "engine/nav/TargetFollower.h"
#include "game/enemies/EnemyController.h"
#include "game/items/Items.h"
#include "game/player/CameraShake.h"

using namespace playtest;

namespace {

// Sets the content root on each call, so no test depends on another having run before it. The
// result is passed to Instantiate by the callers, which then assert on what they got.
std::shared_ptr<Template> Load(const char* name) {
    AssetDatabase::Get().SetRoot(std::string(GAME_SOURCE_DIR) + "/content");
    return AssetDatabase::Get().Load<Template>(name);
}

}  // namespace

TEST(Templates, PlayerStandsOnDefaultGroundAndIsWired) {
    PlayRig r("tpl-player");
    GameObject* floor = r.Obj("DefaultFloor");
    // The box is 1 thick and centred at -0.5, which puts its top at y 0; the pawn starts 0.2 above
    // it.
    floor->transform()->SetPosition({0, -0.5f, 50});
    floor->AddComponent<BoxCollider>()->size = {20, 1, 20};
    r.w().FinishConstruction(floor);

    auto t = Load("Player");
    ASSERT_TRUE(t);
    GameObject* go = Instantiate(t, Vector3{0, 0.2f, 50}, Quaternion::identity());
    auto* pm = go->GetComponent<PlayerMovement>();
    ASSERT_TRUE(pm);
    EXPECT_TRUE(go->CompareTag("Player"));
    ASSERT_TRUE(pm->controller && pm->capsuleCollider && pm->setCamControl && pm->pathFollower);
    ASSERT_TRUE(pm->camTarget && pm->groundCheck);
    // The object that is switched off and on must be the one that carries the shake, otherwise the
    // last check of this test would say nothing about it.
    EXPECT_EQ(pm->setCamControl->camTarget.get(), pm->camTarget->transform());
    EXPECT_TRUE(pm->camTarget->GetComponent<CameraShake>());
    EXPECT_TRUE(pm->canMove);
    EXPECT_EQ(pm->joystick.get(), r.stick);
    pm->velocity = {0, -40, 0};
    r.gc->playerMovement = pm;

    r.Frames(60);
    EXPECT_TRUE(pm->isGrounded);  // the pawn's own capsules must not count as ground
    const Vector3 settled = go->transform()->position();
    r.Frames(120);
    // Staying within a millimetre for 120 frames rules out slow sinking or sliding, which a single
    // grounded check would miss.
    ExpectNear(go->transform()->position(), settled, 1e-3f);
    r.Press("space");
    r.Frames(10);
    EXPECT_GT(go->transform()->position().y, settled.y + 0.3f);

    // Taking the view away and back keeps the pivot's shake usable.
    pm->setCamControl->SetCamTargetFalse();
    pm->setCamControl->SetCamTargetTrue();
    // Asks for the whole hierarchy, since a parent left switched off would also silence the pivot.
    EXPECT_TRUE(pm->camTarget->activeInHierarchy());
}

TEST(Templates, MonsterAndItemsAreWired) {
    PlayRig r("tpl-items");
    GameObject* monsterRoot = Instantiate(Load("PatrollingMonster"), Vector3{0, 0, 0}, Quaternion::identity());
    ASSERT_TRUE(monsterRoot);
    auto* monster = monsterRoot->GetComponentInChildren<EnemyController>();
    ASSERT_TRUE(monster);
    EXPECT_TRUE(monster->pathAgent && monster->targetSetter && monster->anim && monster->cameraShake);
    ASSERT_TRUE(monster->camEnemy);
    EXPECT_FALSE(monster->camEnemy->activeSelf());
    ASSERT_EQ(monster->pointMoves.size(), 1u);
    EXPECT_EQ(monster->pointMoves[0].point.size(), 4u);
    // The size check alone would accept four empty references, so each point is tested too.
    for (const auto& p : monster->pointMoves[0].point) EXPECT_TRUE(p);
    // The kill camera's shake must survive the camera being switched off and on.
    monster->camEnemy->SetActive(true);
    monster->camEnemy->SetActive(false);
    monster->camEnemy->SetActive(true);
    EXPECT_TRUE(monster->cameraShake->shake->gameObject()->activeInHierarchy());

    struct Case {
        const char* name;
        StatusItem status;
        TypeButton button;
    };
    // Status and button together select what a use does. KeyDoor, for example, must carry ANIM
    // with ButtonKeyDoor, the pair that makes a door open and keep the key.
    for (Case c :
         {Case{"Key", StatusItem::PICK, TypeButton::NONE}, Case{"KeyDoor", StatusItem::ANIM, TypeButton::ButtonKeyDoor},
          Case{"ButtonDoor", StatusItem::ANIM, TypeButton::ButtonNotKeyDoor},
          Case{"SlidingDoor", StatusItem::ANIM, TypeButton::ButtonNotKeyDoor},
          Case{"RemoteControl", StatusItem::PICK, TypeButton::NONE},
          Case{"Battery", StatusItem::PICK, TypeButton::NONE}, Case{"StickPenDoor", StatusItem::PICK, TypeButton::NONE},
          Case{"Egg", StatusItem::ANIM, TypeButton::ButtonNotKeyDoor},
          Case{"SteeringWheel", StatusItem::RELEASE, TypeButton::NONE},
          Case{"Lift", StatusItem::ANIM, TypeButton::ButtonElevator}}) {
        GameObject* go = Instantiate(Load(c.name), Vector3{0, 0, 0}, Quaternion::identity());
        ASSERT_TRUE(go) << c.name;
        // The Items component may sit on a child, so the tag is checked on its own object and not
        // on the root.
        Items* item = go->GetComponentInChildren<Items>();
        ASSERT_TRUE(item) << c.name;
        EXPECT_EQ(item->statusItem, c.status) << c.name;
        EXPECT_EQ(item->typeButton, c.button) << c.name;
        EXPECT_TRUE(item->gameObject()->CompareTag("Items")) << c.name;
        EXPECT_TRUE(item->boxCollider) << c.name;
        // An ANIM item works by moving the transforms in animMove, so an empty list or a null
        // entry would leave it without effect.
        if (c.status == StatusItem::ANIM) {
            EXPECT_FALSE(item->animMove.empty()) << c.name;
            for (const auto& t : item->animMove) EXPECT_TRUE(t) << c.name;
        }
    }
}
