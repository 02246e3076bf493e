/*
 * Runs whole worlds of game objects and checks that colliders, bodies and characters, set up
 * through their components, give the right handler calls, transforms and ray hits. Each test that
 * builds a world makes it current before adding objects, and the static ray queries take no world
 * of their own. In the contact tests a logging component on each watched object appends to one
 * shared list in call order; the test writes transforms, steps the world and then counts entries.
 * The last test only looks up names in the type registry.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace eng;

namespace {

constexpr float kFrame = 1.0f / 50.0f;  // one fixed step per frame

// Writes every contact handler call as "<name>.<event>:<other object>".
class ContactLog : public Component {
public:
    // Borrowed from the test and used unchecked by the handlers, so Log sets it as soon as the
    // component is added.
    std::vector<std::string>* out = nullptr;
    std::string name;
    std::function<void(Collider&)> onEnter;

    // Writes the entry before running the hook, because the hook may switch off or destroy the
    // object whose name the entry needs.
    void OnTriggerEnter(Collider& o) override {
        Add("enter", o);
        if (onEnter) onEnter(o);
    }
    void OnTriggerStay(Collider& o) override { Add("stay", o); }
    void OnTriggerExit(Collider& o) override { Add("exit", o); }
    void OnCollisionEnter(Collision& c) override { out->push_back(name + ".collide:" + c.gameObject()->name); }

private:
    void Add(const char* what, Collider& o) { out->push_back(name + "." + what + ":" + o.gameObject()->name); }
};

// Copies the object's name at the time of the call, so an object must be renamed first. The other
// side's name in an entry is read when the event comes.
ContactLog* Log(GameObject* go, std::vector<std::string>& out) {
    auto* l = go->AddComponent<ContactLog>();
    l->out = &out;
    l->name = go->name;
    return l;
}

GameObject* Zone(World& w, const char* name, Vector3 at, Vector3 size = {2, 2, 2}) {
    GameObject* go = w.CreateGameObject(name);
    go->transform()->SetPosition(at);
    auto* box = go->AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = true;
    return go;
}

// The player's pawn: a character capsule and a second capsule on one object.
GameObject* Pawn(World& w, Vector3 feet) {
    GameObject* go = w.CreateGameObject("Player");
    go->SetTag("Player");
    go->transform()->SetPosition(feet);
    auto* cc = go->AddComponent<CharacterController>();
    // Both centres sit one unit above the object's position, so that position marks the feet.
    cc->center = {0, 1, 0};
    auto* cap = go->AddComponent<CapsuleCollider>();
    cap->center = {0, 1, 0};
    return go;
}

size_t Count(const std::vector<std::string>& v, const std::string& s) {
    return size_t(std::count(v.begin(), v.end(), s));
}

TEST(PhysicsComponents, PawnWithTwoCollidersEntersStaysAndExitsOnce) {
    World w;
    w.MakeCurrent();
    std::vector<std::string> log;
    GameObject* zone = Zone(w, "Zone", {3, 1, 0});
    Log(zone, log);
    GameObject* pawn = Pawn(w, {0, 0, 0});
    Log(pawn, log);
    auto* cc = pawn->GetComponent<CharacterController>();

    // Six units at 0.1 a step take the pawn right through the zone, x 2 to 4. The zone alone is 20
    // steps wide, hence more than 10 stays. Two colliders on the pawn must still give one enter
    // and one exit.
    for (int i = 0; i < 60; ++i) {
        cc->Move({0.1f, 0, 0});
        w.Step(kFrame);
    }
    EXPECT_EQ(Count(log, "Zone.enter:Player"), 1u);
    EXPECT_EQ(Count(log, "Player.enter:Zone"), 1u);
    EXPECT_EQ(Count(log, "Zone.exit:Player"), 1u);
    EXPECT_GT(Count(log, "Zone.stay:Player"), 10u);
    ASSERT_FALSE(log.empty());
    // The zone is told before the pawn, so the list opens with the zone's enter and closes with
    // the pawn's exit.
    EXPECT_EQ(log.front(), "Zone.enter:Player");
    EXPECT_EQ(log.back(), "Player.exit:Zone");
}

TEST(PhysicsComponents, ColliderFollowsAMovingParent) {
    World w;
    w.MakeCurrent();
    GameObject* carrier = w.CreateGameObject("Carrier");
    GameObject* item = w.CreateGameObject("Item", carrier->transform());
    item->transform()->SetLocalPosition({0, 0, 2});
    item->AddComponent<BoxCollider>();
    w.Step(kFrame);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3{0, 5, 2}, Vector3::down(), hit, 10));
    EXPECT_EQ(hit.collider->gameObject(), item);

    carrier->transform()->SetPosition({10, 0, 0});
    // The child's local (0, 0, 2) turns into (2, 0, 0), and with the parent at x = 10 the box
    // stands at (12, 0, 0); its old place must be empty.
    carrier->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // local +Z now points along +X
    w.Step(kFrame);
    EXPECT_FALSE(Physics::Raycast(Vector3{0, 5, 2}, Vector3::down(), 10));
    ASSERT_TRUE(Physics::Raycast(Vector3{12, 5, 0}, Vector3::down(), hit, 10));
    EXPECT_EQ(hit.collider->gameObject(), item);
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
}

TEST(PhysicsComponents, ChildColliderOfABodyAlsoTellsTheBodyObject) {
    World w;
    w.MakeCurrent();
    std::vector<std::string> log;
    GameObject* zone = Zone(w, "Zone", {0, 1, 0});
    GameObject* cart = w.CreateGameObject("Cart");
    cart->transform()->SetPosition({10, 0, 0});
    auto* rb = cart->AddComponent<Rigidbody>();
    rb->isKinematic = true;
    GameObject* bumper = w.CreateGameObject("Bumper", cart->transform());
    bumper->AddComponent<BoxCollider>();
    Log(cart, log);
    Log(bumper, log);
    Log(zone, log);

    cart->transform()->SetPosition({0, 0.5f, 0});
    w.Step(kFrame);
    // The zone is told of the object that holds the collider. On the other side both that object
    // and the one with the body hear of it.
    EXPECT_EQ(Count(log, "Zone.enter:Bumper"), 1u);
    EXPECT_EQ(Count(log, "Bumper.enter:Zone"), 1u);
    EXPECT_EQ(Count(log, "Cart.enter:Zone"), 1u);
}

TEST(PhysicsComponents, HandlersMayDisableDeactivateOrDestroy) {
    World w;
    w.MakeCurrent();
    std::vector<std::string> log;
    GameObject* once = Zone(w, "Once", {0, 1, 0}, {6, 2, 6});
    GameObject* kill = Zone(w, "Kill", {20, 1, 0});
    GameObject* a = Pawn(w, {-10, 0, 0});
    a->name = "A";
    GameObject* b = Pawn(w, {-10, 0, 5});
    b->name = "B";
    Log(a, log);
    Log(b, log);
    // A zone that fires once: it switches its own collider off on the first enter.
    Log(once, log)->onEnter = [&](Collider&) { once->GetComponent<BoxCollider>()->SetEnabled(false); };
    // A trap that removes whoever enters.
    Log(kill, log)->onEnter = [&](Collider& other) {
        other.gameObject()->SetActive(false);
        w.Destroy(other.gameObject());
    };

    // Both pawns arrive in the same step, so two enters are due. The first one's handler switches
    // the zone off, and the second must then not be delivered. Which pawn comes first is left
    // open.
    a->transform()->SetPosition({0, 0, -1});
    b->transform()->SetPosition({0, 0, 1});
    w.Step(kFrame);
    const size_t onceEnters = Count(log, "Once.enter:A") + Count(log, "Once.enter:B");
    EXPECT_EQ(onceEnters, 1u);
    w.Step(kFrame);
    EXPECT_EQ(Count(log, "Once.stay:A") + Count(log, "Once.stay:B"), 0u);

    // Again both arrive in one step, but this zone stays on, so removing the first pawn must not
    // cost the second its enter.
    a->transform()->SetPosition({20, 0, 0});
    b->transform()->SetPosition({20, 0, 0.5f});
    w.Step(kFrame);
    EXPECT_EQ(Count(log, "Kill.enter:A") + Count(log, "Kill.enter:B"), 2u);
    // Removed inside the handler: no exit, and nothing reaches the dead pawns later.
    const size_t before = log.size();
    w.Step(kFrame);
    w.Step(kFrame);
    // The whole size is compared, so a late call to either side's handlers shows up, whatever its
    // kind.
    EXPECT_EQ(log.size(), before);
    EXPECT_EQ(Count(log, "Kill.exit:A") + Count(log, "Kill.exit:B"), 0u);
}

TEST(PhysicsComponents, DynamicBoxPushedByImpulseMovesItsTransform) {
    World w;
    w.MakeCurrent();
    GameObject* floor = w.CreateGameObject("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {40, 1, 40};
    GameObject* crate = w.CreateGameObject("Crate");
    crate->transform()->SetPosition({0, 0.5f, 0});
    crate->AddComponent<BoxCollider>();
    auto* rb = crate->AddComponent<Rigidbody>();
    rb->isKinematic = true;

    // A throw: made dynamic and pushed in the same call sequence.
    rb->isKinematic = false;
    // Must follow the switch to dynamic, since a kinematic body takes no push. The velocity shows
    // before any step.
    rb->AddForce({0, 0, 5}, ForceMode::Impulse);
    EXPECT_NEAR(rb->velocity().z, 5.0f, 0.01f);
    for (int i = 0; i < 100; ++i) w.Step(kFrame);
    EXPECT_GT(crate->transform()->position().z, 1.0f);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.05f);

    // Frozen, it no longer moves when pushed.
    rb->constraints = FreezeAll;
    const Vector3 at = crate->transform()->position();
    // Would carry the crate 5 * 20 / 50 = 2 units if it took effect.
    rb->AddForce({0, 0, 5}, ForceMode::VelocityChange);
    for (int i = 0; i < 20; ++i) w.Step(kFrame);
    EXPECT_NEAR((crate->transform()->position() - at).magnitude(), 0.0f, 1e-4f);
}

TEST(PhysicsComponents, PawnBumpingALooseBodyTellsBothSides) {
    World w;
    w.MakeCurrent();
    std::vector<std::string> log;
    GameObject* floor = w.CreateGameObject("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {40, 1, 40};
    GameObject* loose = w.CreateGameObject("Loose");
    loose->transform()->SetPosition({3, 0.5f, 0});
    loose->AddComponent<BoxCollider>();
    loose->AddComponent<Rigidbody>();
    for (int i = 0; i < 10; ++i) w.Step(kFrame);
    Log(loose, log);
    GameObject* pawn = Pawn(w, {0, 0.01f, 0});
    Log(pawn, log);
    auto* cc = pawn->GetComponent<CharacterController>();
    for (int i = 0; i < 30; ++i) {
        cc->Move({0.1f, 0, 0});
        w.Step(kFrame);
    }
    // The crate's near face is at 2.5 and the pawn asks for 3 units, so they meet. The pawn has
    // two colliders, and yet each side is told once.
    EXPECT_EQ(Count(log, "Loose.collide:Player"), 1u);
    EXPECT_EQ(Count(log, "Player.collide:Loose"), 1u);
}

TEST(PhysicsComponents, TimeScaleZeroStopsContactsAndBodies) {
    World w;
    w.MakeCurrent();
    std::vector<std::string> log;
    Log(Zone(w, "Zone", {0, 1, 0}), log);
    GameObject* pawn = Pawn(w, {10, 0, 0});
    GameObject* ball = w.CreateGameObject("Ball");
    ball->transform()->SetPosition({0, 10, 10});
    ball->AddComponent<SphereCollider>();
    ball->AddComponent<Rigidbody>();
    w.clock().timeScale = 0;
    // Placed inside the zone while time stands still: the overlap is there for ten steps but is
    // reported only on the first step after time runs again.
    pawn->transform()->SetPosition({0, 0, 0});
    for (int i = 0; i < 10; ++i) w.Step(kFrame);
    EXPECT_TRUE(log.empty());
    EXPECT_NEAR(ball->transform()->position().y, 10.0f, 1e-6f);
    w.clock().timeScale = 1;
    w.Step(kFrame);
    EXPECT_EQ(Count(log, "Zone.enter:Player"), 1u);
    EXPECT_LT(ball->transform()->position().y, 10.0f);
}

TEST(PhysicsComponents, MeshColliderPrimitivesAndTrianglesAreHit) {
    World w;
    w.MakeCurrent();
    GameObject* ground = w.CreateGameObject("Ground");
    ground->transform()->SetLocalScale({2, 1, 2});
    ground->AddComponent<MeshCollider>()->sharedMesh = "Plane";  // 20 x 20 after scale
    GameObject* custom = w.CreateGameObject("Custom");
    custom->transform()->SetPosition({0, 3, 30});
    auto mesh = std::make_shared<TriangleMeshData>();
    // The half of a 2 by 2 square where z is at least x. The ray below comes down at local (-0.5,
    // 0.5), inside it; from y = 5 to y = 3 makes the distance 2.
    mesh->vertices = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}};
    mesh->indices = {0, 1, 2};
    custom->AddComponent<MeshCollider>()->SetMesh(mesh);
    // A mesh asset named in content comes through the registered source.
    MeshCollider::SetMeshSource(
        [mesh](const GameObject&, const std::string& name) { return name == "Ramp" ? mesh : nullptr; });
    GameObject* asset = w.CreateGameObject("Asset");
    asset->transform()->SetPosition({0, 3, 60});
    asset->AddComponent<MeshCollider>()->sharedMesh = "Ramp";
    // The source is set on the class, not on a world, so it would outlast this test. The ray at z
    // = 60 must still hit, so the mesh has to be fetched before this line.
    MeshCollider::SetMeshSource(nullptr);

    RaycastHit hit;
    // The ground reaches x = 10: a ray at 9 hits and one at 11 misses. No step comes before the
    // rays.
    ASSERT_TRUE(Physics::Raycast(Vector3{9, 5, -9}, Vector3::down(), hit, 10));
    EXPECT_EQ(hit.collider->gameObject(), ground);
    EXPECT_FALSE(Physics::Raycast(Vector3{11, 5, 0}, Vector3::down(), 10));
    ASSERT_TRUE(Physics::Raycast(Vector3{-0.5f, 5, 30.5f}, Vector3::down(), hit, 10));
    EXPECT_EQ(hit.collider->gameObject(), custom);
    EXPECT_NEAR(hit.distance, 2.0f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast(Vector3{-0.5f, 5, 60.5f}, Vector3::down(), hit, 10));
    EXPECT_EQ(hit.collider->gameObject(), asset);
}

TEST(PhysicsComponents, CharacterMovesWithItsCarrierAndTeleports) {
    World w;
    w.MakeCurrent();
    GameObject* floor = w.CreateGameObject("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {100, 1, 100};
    GameObject* lift = w.CreateGameObject("Lift");
    GameObject* pawn = Pawn(w, {0, 0.01f, 0});
    auto* cc = pawn->GetComponent<CharacterController>();
    pawn->transform()->SetParent(lift->transform());

    // The x comes only from the parent, which ends at 9, and z only from Move, 10 * 0.1 = 1.
    // Neither may undo the other.
    for (int i = 0; i < 10; ++i) {
        lift->transform()->SetPosition({i * 1.0f, 0, 0});
        cc->Move({0, 0, 0.1f});
        w.Step(kFrame);
    }
    EXPECT_NEAR(pawn->transform()->position().x, 9.0f, 1e-3f);
    EXPECT_NEAR(pawn->transform()->position().z, 1.0f, 1e-3f);

    pawn->transform()->SetParent(nullptr);
    pawn->transform()->SetPosition({-20, 0.01f, 5});
    cc->Move({0.5f, 0, 0});
    EXPECT_NEAR(pawn->transform()->position().x, -19.5f, 1e-3f);
    EXPECT_NEAR(pawn->transform()->position().z, 5.0f, 1e-3f);

    cc->SetEnabled(false);
    cc->Move({5, 0, 0});
    EXPECT_NEAR(pawn->transform()->position().x, -19.5f, 1e-3f);
}

TEST(PhysicsComponents, ABodyOnACharacterDoesNotPullItAway) {
    World w;
    w.MakeCurrent();
    GameObject* drone = w.CreateGameObject("Drone");
    drone->transform()->SetPosition({0, 5, 0});
    drone->AddComponent<CharacterController>();
    drone->AddComponent<Rigidbody>();  // fetched by the drone motor, nothing more
    auto* cc = drone->GetComponent<CharacterController>();
    for (int i = 0; i < 50; ++i) {
        cc->Move({0.1f, 0, 0});
        w.Step(kFrame);
    }
    // No floor is present, so a body that acted on its own would have fallen over this second.
    EXPECT_NEAR(drone->transform()->position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(drone->transform()->position().x, 5.0f, 1e-3f);
}

TEST(PhysicsComponents, EditorFieldNamesAreRegistered) {
    const std::pair<const char*, std::vector<const char*>> table[] = {
        {"BoxCollider", {"center", "size", "isTrigger"}},
        {"SphereCollider", {"center", "radius", "isTrigger"}},
        {"CapsuleCollider", {"center", "radius", "height", "isTrigger"}},
        {"MeshCollider", {"sharedMesh", "isTrigger"}},
        {"Rigidbody", {"isKinematic", "useGravity", "mass", "constraints"}},
        {"CharacterController", {"radius", "height", "center", "slopeLimit", "stepOffset"}},
    };
    for (const auto& [type, fields] : table) {
        const TypeInfo* t = Registry::Get().Find(type);
        // Ends the test when a type is missing, since t is used next; a missing field only adds a
        // failure, so the remaining fields are still checked.
        ASSERT_NE(t, nullptr) << type;
        for (const char* f : fields) EXPECT_NE(t->FindField(f), nullptr) << type << "." << f;
    }
}

}  // namespace
