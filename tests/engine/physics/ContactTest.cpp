/*
 * Checks which contact events a world reports after each step. For triggers, a helper steps once
 * and turns the zone's events into a short string, so a test can state exactly what one step
 * should give; collision tests count matching events themselves. Moves, switches and reshapes are
 * made between steps, and their effect is read from the list after the next one. Enter, stay and
 * exit depend on what overlapped in the step before, so the order and number of steps matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsFixture.h"

using namespace physics_test;

namespace {

constexpr float kDt = 0.02f;

// Joins the kinds with spaces, so two events in one step give "enter enter" and fail a compare
// with "enter". Looks only at side a, so it suits zones that meet solids, not a trigger meeting a
// trigger, where either may come first.
std::string Names(const std::vector<ContactEvent>& events, ColliderHandle trigger) {
    std::string out;
    for (const ContactEvent& e : events) {
        if (e.a != trigger) continue;
        const char* k = e.kind == ContactKind::TriggerEnter  ? "enter"
                        : e.kind == ContactKind::TriggerStay ? "stay"
                        : e.kind == ContactKind::TriggerExit ? "exit"
                                                             : "collide";
        out += out.empty() ? k : std::string(" ") + k;
    }
    return out;
}

// Steps once and returns what the trigger saw.
std::string StepAndRead(PhysicsWorld& w, ColliderHandle trigger) {
    w.Step(kDt);
    return Names(w.events(), trigger);
}

void MoveTo(PhysicsWorld& w, ColliderHandle c, Vector3 feet) {
    PhysicsPose p = w.ColliderPose(c);
    p.position = feet;
    w.SetColliderPose(c, p);
}

// The pawn covers 6 units at 0.1 a step. With its 0.5 radius it overlaps the zone, x 2 to 4, from
// about x = 1.5 to 4.5, so it is well clear when the loop ends.
TEST(TriggerContacts, EnterStayExitOnceEachInOrder) {
    PhysicsWorld w;
    AddFloor(w);
    ColliderHandle zone = AddBox(w, {3, 1, 0}, {2, 2, 2}, 0, true);
    ColliderHandle pawn = AddPawn(w, {0, 0.01f, 0});

    std::vector<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        w.MoveCharacter(pawn, {0.1f, 0, 0});
        const std::string s = StepAndRead(w, zone);
        if (!s.empty()) seen.push_back(s);
    }
    // Stops before front() and back() can be called on an empty vector, and makes sure at least
    // one entry lies between them.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front(), "enter");
    EXPECT_EQ(seen.back(), "exit");
    for (size_t i = 1; i + 1 < seen.size(); ++i) EXPECT_EQ(seen[i], "stay");
    EXPECT_EQ(StepAndRead(w, zone), "");
}

TEST(TriggerContacts, AnEntityWithTwoCollidersCountsOnce) {
    PhysicsWorld w;
    ColliderHandle zone = AddBox(w, {0, 1, 0}, {4, 2, 4}, 0, true);
    const uint64_t player = 42;
    ColliderHandle pawn = AddPawn(w, {-10, 0, 0}, player);
    BodyDesc bd;
    bd.type = BodyType::Kinematic;
    bd.pose.position = {-10, 0, 0};
    BodyHandle carrier = w.AddBody(bd);
    // Shares the pawn's entity number but hangs on its own body. It sits one unit above that body,
    // so moving the body to the origin carries it to (0, 1, 0), inside the zone.
    ColliderHandle second = AddBox(w, {-10, 1, 0}, {1, 2, 1}, 0, false, player, carrier);

    MoveTo(w, pawn, {0, 0, 0});
    PhysicsPose p = w.BodyPose(carrier);
    p.position = {0, 0, 0};
    w.SetBodyPose(carrier, p);
    EXPECT_EQ(StepAndRead(w, zone), "enter");
    EXPECT_EQ(StepAndRead(w, zone), "stay");

    // One of them leaving (switched off, as a slide does) neither exits nor re-enters.
    w.SetColliderEnabled(second, false);
    EXPECT_EQ(StepAndRead(w, zone), "stay");
    w.SetColliderEnabled(second, true);
    EXPECT_EQ(StepAndRead(w, zone), "stay");

    MoveTo(w, pawn, {20, 0, 0});
    p.position = {20, 0, 0};
    w.SetBodyPose(carrier, p);
    EXPECT_EQ(StepAndRead(w, zone), "exit");
}

TEST(TriggerContacts, EnterFiresForTeleportEnableAndResize) {
    PhysicsWorld w;
    ColliderHandle zone = AddBox(w, {0, 1, 0}, {2, 2, 2}, 0, true);
    ColliderHandle pawn = AddPawn(w, {10, 0, 0});
    EXPECT_EQ(StepAndRead(w, zone), "");

    MoveTo(w, pawn, {0, 0, 0});  // teleport
    EXPECT_EQ(StepAndRead(w, zone), "enter");

    // Switching the zone off drops the contact silently; on again is a new enter.
    w.SetColliderEnabled(zone, false);
    EXPECT_EQ(StepAndRead(w, zone), "");
    w.SetColliderEnabled(zone, true);
    EXPECT_EQ(StepAndRead(w, zone), "enter");

    // The zone reaches x = 1 and the pawn's near side is at 2.5, so it is out; after the resize
    // the zone reaches 4 and takes the pawn in while it stands still.
    MoveTo(w, pawn, {3, 0, 0});
    EXPECT_EQ(StepAndRead(w, zone), "exit");
    ShapeDesc bigger;
    bigger.size = {8, 2, 8};
    w.SetColliderShape(zone, bigger);
    EXPECT_EQ(StepAndRead(w, zone), "enter");
}

TEST(TriggerContacts, AMovingTriggerMeetsAStaticOne) {
    PhysicsWorld w;
    ColliderHandle mark = AddBox(w, {0, 0, 0}, {0.2f, 0.2f, 0.2f}, 0, true);
    BodyDesc bd;
    bd.type = BodyType::Kinematic;
    bd.pose.position = {5, 0, 0};
    BodyHandle dial = w.AddBody(bd);
    ColliderHandle pointer = AddBox(w, {5, 0, 0}, {0.1f, 0.1f, 0.1f}, 0, true, 0, dial);
    PhysicsPose p = w.BodyPose(dial);
    p.position = {0, 0, 0};
    w.SetBodyPose(dial, p);
    w.Step(kDt);
    // One event for the pair, not one for each side.
    ASSERT_EQ(w.events().size(), 1u);
    const ContactEvent& e = w.events()[0];
    EXPECT_EQ(e.kind, ContactKind::TriggerEnter);
    EXPECT_TRUE((e.a == mark && e.b == pointer) || (e.a == pointer && e.b == mark));
}

TEST(TriggerContacts, StaticSolidsAndTriggersDoNotTrigger) {
    PhysicsWorld w;
    ColliderHandle zone = AddBox(w, {0, 0, 0}, {2, 2, 2}, 0, true);
    AddBox(w, {0.5f, 0, 0}, {1, 1, 1});            // level geometry inside the zone
    AddBox(w, {-0.5f, 0, 0}, {1, 1, 1}, 0, true);  // another zone
    EXPECT_EQ(StepAndRead(w, zone), "");
}

TEST(CollisionContacts, EnterOnceWhenAMoverTouches) {
    PhysicsWorld w;
    AddFloor(w);
    BodyDesc bd;
    bd.pose.position = {3, 0.5f, 0};
    BodyHandle box = w.AddBody(bd);
    ColliderHandle boxShape = AddBox(w, {3, 0.5f, 0}, {1, 1, 1}, 0, false, 0, box);
    ColliderHandle pawn = AddPawn(w, {0, 0.01f, 0});
    for (int i = 0; i < 10; ++i) w.Step(kDt);  // settle on the floor

    int touches = 0;
    // The box's near face is at 2.5, so the pawn touches near x = 2, about 20 steps in, and keeps
    // pushing for the rest; that must still give one enter.
    for (int i = 0; i < 30; ++i) {
        w.MoveCharacter(pawn, {0.1f, 0, 0});
        w.Step(kDt);
        for (const ContactEvent& e : w.events())
            if (e.kind == ContactKind::CollisionEnter && (e.a == pawn || e.b == pawn) &&
                (e.a == boxShape || e.b == boxShape))
                ++touches;
    }
    EXPECT_EQ(touches, 1);
}

TEST(CollisionContacts, WhoTakesPart) {
    struct Case {
        const char* what;
        BodyType mover;  // Static here means no body at all
        bool expectEnter;
    };
    const Case cases[] = {
        {"kinematic mover against a static pane", BodyType::Kinematic, true},
        {"dynamic body against a static pane", BodyType::Dynamic, true},
        {"two static colliders", BodyType::Static, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsWorld w;
        w.SetGravity({0, 0, 0});
        ColliderHandle pane = AddBox(w, {0, 1, 0}, {2, 2, 0.1f});
        // Left as it is for the static case, which makes the collider below belong to no body.
        BodyHandle body;
        if (c.mover != BodyType::Static) {
            BodyDesc bd;
            bd.type = c.mover;
            bd.pose.position = {0, 1, -0.4f};
            body = w.AddBody(bd);
        }
        // Spans z from -0.9 to 0.1 and so overlaps the pane, -0.05 to 0.05, from the start; no
        // approach is needed.
        ColliderHandle sensor = AddBox(w, {0, 1, -0.4f}, {1, 1, 1}, 0, false, 0, body);
        w.Step(kDt);
        int enters = 0;
        for (const ContactEvent& e : w.events())
            if (e.kind == ContactKind::CollisionEnter &&
                ((e.a == pane && e.b == sensor) || (e.a == sensor && e.b == pane)))
                ++enters;
        EXPECT_EQ(enters, c.expectEnter ? 1 : 0);
        w.Step(kDt);
        for (const ContactEvent& e : w.events()) EXPECT_NE(e.kind, ContactKind::CollisionEnter) << "enter repeats";
    }
}

}  // namespace
