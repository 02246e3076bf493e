#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace eng::testing_ui {
namespace {

using ::testing::ElementsAre;

// Writes every event it gets into a shared log.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IDragHandler,
                 public IUpdateSelectedHandler {
public:
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(PointerEventData& e) override { Add("down", e.pointerId); }
    void OnPointerUp(PointerEventData& e) override { Add("up", e.pointerId); }
    void OnPointerClick(PointerEventData& e) override { Add("click", e.pointerId); }
    void OnDrag(PointerEventData& e) override { Add("drag", e.pointerId); }
    void OnUpdateSelected(BaseEventData&) override { log->push_back(gameObject()->name + " selected"); }

private:
    void Add(const char* what, int id) { log->push_back(gameObject()->name + " " + what + " " + std::to_string(id)); }
};

// Takes presses and clicks but no drags.
class Presses : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(PointerEventData& e) override { Add("down", e.pointerId); }
    void OnPointerUp(PointerEventData& e) override { Add("up", e.pointerId); }
    void OnPointerClick(PointerEventData& e) override { Add("click", e.pointerId); }

private:
    void Add(const char* what, int id) { log->push_back(gameObject()->name + " " + what + " " + std::to_string(id)); }
};

// Counts clicks for content bindings.
class ClickCounter : public Component {
public:
    int clicks = 0;
    int last = 0;
    void Count() { ++clicks; }
    void CountBy(int n) {
        clicks += n;
        last = n;
    }
};

// Registered on first use: several tests share the one registry.
void RegisterClickCounter() {
    Registry& r = Registry::Get();
    if (!r.FirstTime("ClickCounter")) return;
    r.Component<ClickCounter>("ClickCounter")
        .Method("Count", &ClickCounter::Count)
        .Method("CountBy", &ClickCounter::CountBy);
}

class EventSystemTest : public UiFixture {
protected:
    std::string HitAt(Vector2 p) {
        GameObject* go = eventSystem->RaycastObject(p);
        return go ? go->name : "-";
    }
    Recorder* Record(GameObject* go) {
        auto* r = go->AddComponent<Recorder>();
        r->log = &log;
        return r;
    }
    std::vector<std::string> log;
};

TEST_F(EventSystemTest, HitsTheTopMostRaycastTargetInCanvasAndSiblingOrder) {
    // Sorted above the canvases that come after it in the hierarchy.
    GameObject* top = MakeCanvas("TopCanvas", 5);
    Box("Overlay", top, {700, 500}, {100, 100});

    Image* back = Box("Back", canvas, {0, 0}, {800, 600});
    Box("Child", back->gameObject(), {0, 0}, {100, 100});  // a child draws over its parent
    Box("Front", canvas, {50, 0}, {100, 100});             // a later sibling draws over earlier ones
    Box("NoRay", canvas, {200, 0}, {100, 100})->raycastTarget = false;
    Box("Hidden", canvas, {300, 0}, {100, 100})->gameObject()->SetActive(false);
    Box("Disabled", canvas, {400, 0}, {100, 100})->SetEnabled(false);

    // A group that lets pointers through, with one that blocks again below it
    // (blocking only counts where every group above agrees) and one that ignores its parents.
    RectTransform* passGroup = Rect("PassGroup", canvas, {500, 0}, {300, 100});
    passGroup->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Box("Ghost", passGroup->gameObject(), {0, 0}, {100, 100});
    Image* stillGhost = Box("StillGhost", passGroup->gameObject(), {100, 0}, {100, 100});
    stillGhost->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = true;
    Image* own = Box("OwnGroup", passGroup->gameObject(), {200, 0}, {100, 100});
    own->gameObject()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;

    // A second canvas later in the hierarchy with the same order draws on top of the first.
    GameObject* later = MakeCanvas("LaterCanvas", 0);
    Box("LaterBox", later, {0, 300}, {50, 50});
    Box("LaterCorner", later, {700, 500}, {100, 100});

    struct Case {
        Vector2 point;
        const char* hit;
    };
    const Case cases[] = {
        {{750, 550}, "Overlay"}, {{20, 20}, "Child"},     {{120, 50}, "Front"},    {{60, 50}, "Front"},
        {{250, 50}, "Back"},     {{350, 50}, "Back"},     {{450, 50}, "Back"},     {{550, 50}, "Back"},
        {{650, 50}, "Back"},     {{750, 50}, "OwnGroup"}, {{25, 325}, "LaterBox"}, {{400, 300}, "Back"},
        {{-5, 300}, "-"},
    };
    for (const Case& c : cases) EXPECT_EQ(HitAt(c.point), c.hit) << c.point.x << "," << c.point.y;

    // Rotated elements are hit in their own frame.
    RectTransform* bar = Rect("Bar", top, {100, 400}, {200, 20});
    bar->SetPivot({0.5f, 0.5f});
    bar->gameObject()->AddComponent<Image>();
    bar->gameObject()->transform()->SetLocalEulerAngles({0, 0, 90});
    // Its pivot (now the centre) stays at (100, 400): upright it spans x 90..110, y 300..500.
    EXPECT_EQ(HitAt({100, 480}), "Bar");
    EXPECT_EQ(HitAt({180, 400}), "Back");
}

TEST_F(EventSystemTest, ClicksBubbleToTheButtonAndNeedTheReleaseOverIt) {
    Image* bg = Box("Btn", canvas, {100, 100}, {200, 80});
    auto* button = bg->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->AddListener([&] { ++clicks; });
    RectTransform* label = Rect("Label", bg->gameObject(), {0, 0}, {200, 80});
    label->gameObject()->AddComponent<Text>()->text = "Play";

    script.Tap(nextFrame(), {150, 140});  // on the label
    Frames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), bg->gameObject());

    // Down on the button, up outside it: no click.
    script.Drag(nextFrame(), {150, 140}, {500, 500}, 1, 1);
    Frames(3);
    EXPECT_EQ(clicks, 1);

    // Pressing on nothing clears the selection.
    script.Tap(nextFrame(), {700, 50});
    Frames(2);
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, DisabledOrNonInteractableButtonsStayVisibleAndSwallowClicks) {
    Image* behind = Box("Behind", canvas, {0, 0}, {400, 400});
    auto* behindButton = behind->gameObject()->AddComponent<Button>();
    int behindClicks = 0;
    behindButton->AddListener([&] { ++behindClicks; });

    Image* face = Box("Disabled", canvas, {100, 100}, {100, 100});
    auto* button = face->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->AddListener([&] { ++clicks; });
    button->SetEnabled(false);

    script.Tap(nextFrame(), {150, 150});
    Frames(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(behindClicks, 0);
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(BuildUiDrawList(world).size(), 2u);

    button->SetEnabled(true);
    face->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    script.Tap(nextFrame(), {150, 150});
    Frames(2);
    EXPECT_EQ(clicks, 0);

    face->gameObject()->GetComponent<CanvasGroup>()->interactable = true;
    script.Tap(nextFrame(), {150, 150});
    Frames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(behindClicks, 0);
}

TEST_F(EventSystemTest, ContentBindingsRunBeforeCodeListeners) {
    RegisterClickCounter();
    GameObject* target = world.CreateGameObject("Target");
    auto* counter = target->AddComponent<ClickCounter>();
    auto* button = Box("Btn", canvas, {0, 0}, {100, 100})->gameObject()->AddComponent<Button>();
    Binding plain{Ref<GameObject>(target), "ClickCounter", "Count", {}};
    Binding withArg{Ref<GameObject>(target), "ClickCounter", "CountBy", {}};
    withArg.arg.kind = BindArg::Kind::Int;
    withArg.arg.i = 10;
    button->onClick = {plain, withArg};
    int seenByListener = -1;
    button->AddListener([&] { seenByListener = counter->clicks; });

    script.Tap(nextFrame(), {50, 50});
    Frames(2);
    EXPECT_EQ(counter->clicks, 11);
    EXPECT_EQ(counter->last, 10);
    EXPECT_EQ(seenByListener, 11);
}

TEST_F(EventSystemTest, SelectedElementHearsEachFrameBeforeThePointerEvents) {
    Image* lock = Box("Lock", canvas, {0, 0}, {100, 100});
    lock->gameObject()->AddComponent<Button>();
    Record(lock->gameObject());

    script.Drag(nextFrame(), {50, 50}, {52, 50}, 2, 7);  // down, two small moves, up
    Frames(5);
    EXPECT_THAT(log, ElementsAre("Lock down 7",                 // frame 1: press selects it
                                 "Lock selected",               // frame 2
                                 "Lock selected",               // frame 3
                                 "Lock selected", "Lock up 7",  // frame 4: update first, then the release
                                 "Lock click 7", "Lock selected"));
}

TEST_F(EventSystemTest, DragsStartPastTheThresholdAndATakenDragCancelsTheClick) {
    Image* pad = Box("Pad", canvas, {0, 0}, {400, 400});
    Record(pad->gameObject());
    script.Drag(nextFrame(), {100, 100}, {120, 100}, 4, 1);  // 5 px steps
    Frames(6);
    // The threshold is 10 px from the press: the second step reaches it.
    EXPECT_THAT(log, ElementsAre("Pad down 1", "Pad drag 1", "Pad drag 1", "Pad drag 1", "Pad up 1", "Pad click 1"));

    // A button inside a draggable area: once the area takes the drag, the
    // button's press ends and no click follows.
    log.clear();
    Image* btn = Box("Btn", pad->gameObject(), {200, 200}, {100, 100});
    btn->gameObject()->AddComponent<Presses>()->log = &log;
    script.Drag(nextFrame(), {250, 250}, {250, 280}, 3, 1);
    Frames(5);
    EXPECT_THAT(log, ElementsAre("Btn down 1", "Btn up 1", "Pad drag 1", "Pad drag 1", "Pad drag 1"));
}

TEST_F(EventSystemTest, AHandlerMayTurnTheEventSystemOffMidFrame) {
    Image* btn = Box("Btn", canvas, {0, 0}, {100, 100});
    Record(btn->gameObject());
    btn->gameObject()->AddComponent<Button>()->AddListener([this] { eventSystem->SetEnabled(false); });
    // Two fingers release on the same frame; the first click turns the system off.
    script.Tap(nextFrame(), {10, 10}, 1);
    script.Tap(nextFrame(), {90, 90}, 2);
    Frames(2);
    EXPECT_THAT(log, ElementsAre("Btn down 1", "Btn down 2", "Btn selected", "Btn up 1", "Btn click 1"));
    EXPECT_EQ(EventSystem::current(), nullptr);

    // Switched on again, it starts from fresh presses (and keeps its selection).
    eventSystem->SetEnabled(true);
    log.clear();
    script.Tap(nextFrame(), {10, 10}, 3);
    Frames(2);
    EXPECT_THAT(log, ElementsAre("Btn selected", "Btn down 3", "Btn selected", "Btn up 3", "Btn click 3"));
}

TEST_F(EventSystemTest, SeparateFingersKeepSeparatePresses) {
    Image* left = Box("Left", canvas, {0, 0}, {400, 600});
    Image* right = Box("Right", canvas, {400, 0}, {400, 600});
    Record(left->gameObject());
    Record(right->gameObject());
    script.At(nextFrame(), InputEvent::PointerDown(1, {100, 100}));
    script.At(nextFrame() + 1, InputEvent::PointerDown(2, {600, 100}));
    script.At(nextFrame() + 2, InputEvent::PointerUp(1, {100, 100}));
    script.At(nextFrame() + 3, InputEvent::PointerUp(2, {600, 100}));
    Frames(5);
    EXPECT_THAT(log,
                ElementsAre("Left down 1", "Right down 2", "Left up 1", "Left click 1", "Right up 2", "Right click 2"));
}

}  // namespace
}  // namespace eng::testing_ui
