#pragma once
// A small world with an 800x600 screen, one overlay canvas, an event system
// and a test timeline feeding the input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace eng::testing_ui {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        world.MakeCurrent();
        world.System<UiSystem>().SetScreenSize({800, 600});
        world.System<InputSystem>().AddSource(&script);
        canvas = MakeCanvas("Canvas", 0);
        eventSystem = world.CreateGameObject("EventSystem")->AddComponent<EventSystem>();
    }
    ~UiFixture() override { world.System<InputSystem>().RemoveSource(&script); }

    GameObject* MakeCanvas(const std::string& name, int sortingOrder) {
        GameObject* go = world.CreateGameObject(name);
        go->AddComponent<RectTransform>();
        go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
        return go;
    }

    // A rectangle whose lower-left corner is at `corner` (in its parent's
    // rectangle, measured from the parent's lower-left corner).
    RectTransform* Rect(const std::string& name, GameObject* parent, Vector2 corner, Vector2 size) {
        GameObject* go = world.CreateGameObject(name, parent->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(corner);
        return rt;
    }
    Image* Box(const std::string& name, GameObject* parent, Vector2 corner, Vector2 size) {
        return Rect(name, parent, corner, size)->gameObject()->AddComponent<Image>();
    }

    // Runs `n` frames of 1/60 s; returns the number of the last one.
    int64_t Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0f / 60.0f);
        return world.clock().frameCount;
    }
    int64_t nextFrame() const { return world.clock().frameCount + 1; }

    World world;
    ScriptedInput script;
    GameObject* canvas = nullptr;
    EventSystem* eventSystem = nullptr;
};

}  // namespace eng::testing_ui
