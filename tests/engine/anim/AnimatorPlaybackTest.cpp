#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimatorPlayback.h"

using namespace eng;

namespace {

// A door: "Closed" (no clip) until the "Open" trigger, then a one-second swing
// with a mid-swing event, then "Idle" (a looping sway with an event at 0.25)
// after the swing's end; the "Broken" bool jumps to "Broken" from anywhere.
const char* kDoor = R"({
  "parameters": [ {"name": "Open", "type": "trigger"}, {"name": "Broken", "type": "bool"},
                  {"name": "Speed", "type": "float", "default": 1.5}, {"name": "Stage", "type": "int"} ],
  "clips": [
    {"name": "Swing", "length": 1,
     "tracks": [ {"path": "Leaf", "property": "localEulerAngles",
                  "keys": [ {"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 90, 0]} ]} ],
     "events": [ {"time": 0.5, "function": "Creak", "int": 3}, {"time": 1, "function": "Bang"} ]},
    {"name": "Sway", "length": 0.5, "loop": true,
     "tracks": [ {"path": "", "property": "localPosition",
                  "keys": [ {"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [0, 1, 0]} ]} ],
     "events": [ {"time": 0.25, "function": "Tick", "float": 0.5} ]},
    {"name": "Cracked", "tracks": [ {"property": "localScale", "keys": [ {"time": 0, "value": [1, 0.5, 1]} ]} ],
     "events": [ {"time": 0, "function": "Crack", "string": "glass"} ]}
  ],
  "states": [ {"name": "Closed"}, {"name": "Swinging", "clip": "Swing"}, {"name": "Idle", "clip": "Sway"},
              {"name": "Broken", "clip": "Cracked"} ],
  "transitions": [
    {"from": "Closed", "to": "Swinging", "conditions": [ {"parameter": "Open", "mode": "if"} ]},
    {"from": "Swinging", "to": "Idle", "exitTime": 1},
    {"from": "any", "to": "Broken", "conditions": [ {"parameter": "Broken", "mode": "if"} ]},
    {"from": "Broken", "to": "Closed", "conditions": [ {"parameter": "Stage", "mode": "greater", "threshold": 2} ]}
  ]
})";

std::shared_ptr<AnimatorController> Door() {
    std::string error;
    auto ctl = AnimatorController::FromJson(kDoor, &error);
    EXPECT_TRUE(ctl) << error;
    return ctl;
}

std::vector<std::string> Step(AnimatorPlayback& p, int frames, float dt = 0.1f) {
    std::vector<std::string> names;
    for (int i = 0; i < frames; ++i) {
        std::vector<const AnimationEvent*> fired;
        p.Update(dt, fired);
        for (const AnimationEvent* e : fired) names.push_back(e->function);
    }
    return names;
}

}  // namespace

TEST(AnimatorPlayback, TriggerStartsTheStateOnceAndIsUsedUp) {
    AnimatorPlayback p(Door());
    EXPECT_EQ(p.currentStateName(), "Closed");
    Step(p, 5);
    EXPECT_EQ(p.currentStateName(), "Closed");
    ASSERT_TRUE(p.SetTrigger("Open"));
    Step(p, 1);
    EXPECT_EQ(p.currentStateName(), "Swinging");
    EXPECT_NEAR(p.stateTime(), 0.1f, 1e-5f);  // the state started in the frame of the trigger
    // After the swing ends on its exit time the door sways; the used trigger does not reopen it.
    Step(p, 10);
    EXPECT_EQ(p.currentStateName(), "Idle");
    EXPECT_FALSE(p.SetTrigger("Broken"));  // a bool, not a trigger
    EXPECT_FALSE(p.SetBool("Missing", true));
}

TEST(AnimatorPlayback, EventsFireOncePerPassOfTheirTime) {
    AnimatorPlayback p(Door());
    p.SetTrigger("Open");
    // 1 s swing at 0.1 s steps: Creak at 0.5 and Bang at 1 once each, then the
    // 0.5 s sway loop ticks once per pass: 1.5 s of it = 3 passes.
    std::vector<std::string> names = Step(p, 10);
    EXPECT_EQ(names, (std::vector<std::string>{"Creak", "Bang"}));
    names = Step(p, 15);
    EXPECT_EQ(names, (std::vector<std::string>{"Tick", "Tick", "Tick"}));
    // One long frame across several passes fires each pass's event.
    names = Step(p, 1, 1.0f);
    EXPECT_EQ(names, (std::vector<std::string>{"Tick", "Tick"}));
    // Standing still passes nothing.
    EXPECT_TRUE(Step(p, 5, 0).empty());
}

TEST(AnimatorPlayback, EventAtZeroFiresOnEnteringAndArgumentsArrive) {
    AnimatorPlayback p(Door());
    ASSERT_TRUE(p.SetBool("Broken", true));
    std::vector<const AnimationEvent*> fired;
    p.Update(0.1f, fired);
    EXPECT_EQ(p.currentStateName(), "Broken");
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0]->kind, EventArgKind::String);
    EXPECT_EQ(fired[0]->stringValue, "glass");
    // Still true: an any-state transition does not re-enter its own target.
    EXPECT_TRUE(Step(p, 5).empty());
    EXPECT_EQ(p.currentStateName(), "Broken");
    p.SetBool("Broken", false);
    p.SetInteger("Stage", 2);
    Step(p, 1);
    EXPECT_EQ(p.currentStateName(), "Broken");
    p.SetInteger("Stage", 3);
    Step(p, 1);
    EXPECT_EQ(p.currentStateName(), "Closed");

    AnimatorPlayback q(Door());
    q.SetTrigger("Open");
    fired.clear();
    q.Update(0.6f, fired);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0]->kind, EventArgKind::Int);
    EXPECT_EQ(fired[0]->intValue, 3);
}

TEST(AnimatorPlayback, PoseFollowsTheClipAndPlayAndResetJump) {
    AnimatorPlayback p(Door());
    p.SetTrigger("Open");
    Step(p, 5, 0.05f);  // 0.25 s into the swing
    Vector3 leaf;
    std::string path;
    p.SamplePose([&](const AnimationTrack& t, Vector3 v) {
        path = t.path;
        leaf = v;
    });
    EXPECT_EQ(path, "Leaf");
    EXPECT_NEAR(leaf.y, 22.5f, 1e-3f);
    ASSERT_TRUE(p.Play("Idle"));
    EXPECT_EQ(p.currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(p.stateTime(), 0);
    EXPECT_FALSE(p.Play("Nowhere"));
    p.SetFloat("Speed", 4);
    p.SetBool("Broken", true);
    p.Reset();
    EXPECT_EQ(p.currentStateName(), "Closed");
    EXPECT_FLOAT_EQ(p.GetFloat("Speed"), 1.5f);
    EXPECT_FALSE(p.GetBool("Broken"));
}

TEST(AnimatorController, RejectsBrokenContentNamingTheEntry) {
    struct Case {
        const char* json;
        const char* mentions;
    };
    const Case cases[] = {
        {R"({"states": []})", "at least one state"},
        {R"({"states": [{"name": "A", "clip": "Nope"}]})", "Nope"},
        {R"({"states": [{"name": "A"}], "entry": "B"})", "\"B\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "C", "exitTime": 1}]})", "\"C\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "any", "to": "A"}]})", "conditions or an exit time"},
        {R"({"parameters": [{"name": "P", "type": "bool"}], "states": [{"name": "A"}],
             "transitions": [{"from": "any", "to": "A", "conditions": [{"parameter": "P", "mode": "greater"}]}]})",
         "does not fit"},
        {R"({"parameters": [{"name": "P", "type": "colour"}], "states": [{"name": "A"}]})", "colour"},
        {R"({"clips": [{"name": "C", "tracks": [{"property": "localPosition", "keys": [{"time": 0, "value": [1, 2]}]}]}],
             "states": [{"name": "A"}]})",
         "[x, y, z]"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "twice"},
        {R"({"states": [)", "parse"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(AnimatorController::FromJson(c.json, &error), nullptr) << c.json;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}
