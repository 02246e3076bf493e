/*
 * Builds a whole HUD from a JSON template on disk and checks that the result works like a screen
 * assembled in code. The fixture writes the template, a sprite and the sprite's settings to a
 * temporary directory and makes it the asset root. The test then loads and instantiates the
 * template, checks layout and draw items, and plays a text script and a slider drag together.
 * Button and slider bindings both end in one counter component, whose type must be registered
 * before the template is instantiated.
 */
#include <gtest/gtest.h>
#include <stb_image_write.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "UiFixture.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/input/ScriptPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScriptTargets.h"

namespace eng::testing_ui {
namespace {

class UiCounter : public Component {
public:
    int total = 0;
    // Starts outside the slider's 0 to 10 range, so a level that was never set cannot pass for a
    // real one.
    float level = -1;
    void Add(int n) { total += n; }
    void SetLevel(float v) { level = v; }
};

// Registered on first use: several tests share the one registry.
void RegisterUiCounter() {
    Registry& r = Registry::Get();
    if (!r.FirstTime("UiCounter")) return;
    // These strings are what the template's bindings name, so a rename here has to be made in the
    // JSON too.
    r.Component<UiCounter>("UiCounter").Method("Add", &UiCounter::Add).Method("SetLevel", &UiCounter::SetLevel);
}

// An "@" reference names an object by its "id". Volume refers to "@fill", which is declared later
// in its own children, so references cannot depend on document order. The slider's value of 20 is
// beyond its maximum on purpose, and the stick has no handle.
constexpr const char* kHud = R"({
  "name": "Hud",
  "components": [{"type": "RectTransform"}, {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 3},
                 {"type": "CanvasGroup", "alpha": 0.5}],
  "children": [
    {"name": "Counter", "id": "counter", "components": [{"type": "UiCounter"}]},
    {"name": "BtnUse", "components": [
      {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
       "anchoredPosition": [-20, 20], "sizeDelta": [100, 60]},
      {"type": "Image", "sprite": "dot", "color": [1, 0, 0, 1], "imageType": "Filled", "fillMethod": "Radial360", "fillAmount": 0.5},
      {"type": "Button", "onClick": [{"target": "@counter", "component": "UiCounter", "method": "Add", "arg": 3}]}]},
    {"name": "Volume", "components": [
      {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [200, 40]},
      {"type": "Image"},
      {"type": "Slider", "minValue": 0, "maxValue": 10, "value": 20, "wholeNumbers": true, "fillRect": "@fill",
       "onValueChanged": [{"target": "@counter", "component": "UiCounter", "method": "SetLevel"}]}],
     "children": [{"name": "Fill", "id": "fill", "components": [
       {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0.5, 1], "sizeDelta": [0, 0]}]}]},
    {"name": "Joystick", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0.5, 1], "sizeDelta": [0, -100], "pivot": [0, 0]},
      {"type": "Image", "color": [1, 1, 1, 0], "raycastTarget": true},
      {"type": "FloatingJoystick", "deadZone": 0.1, "handleRange": 1, "background": "@bg"}],
     "children": [{"name": "Bg", "id": "bg", "components": [{"type": "RectTransform", "sizeDelta": [100, 100]}, {"type": "Image"}]}]},
    {"name": "Label", "components": [{"type": "RectTransform"},
      {"type": "Text", "text": "0", "fontSize": 20, "alignment": "MiddleCenter", "raycastTarget": false}]}
  ]
})";

class UiContentTest : public UiFixture {
protected:
    UiContentTest() {
        RegisterUiCounter();
        // The process id keeps test processes that run at the same time out of each other's
        // directories, which the destructor deletes whole.
        root = std::filesystem::temp_directory_path() / ("ui-content-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "templates");
        std::filesystem::create_directories(root / "sprites");
        // The temporary stream closes at the end of the statement, so the file is complete on disk
        // before anything loads it.
        std::ofstream(root / "templates" / "Hud.json") << kHud;
        const unsigned char pixels[4 * 2 * 4] = {};
        // The last argument is the row stride in bytes: 4 pixels of 4 channels. The pixels are all
        // zero because just the 4 by 2 size is checked.
        stbi_write_png((root / "sprites" / "dot.png").c_str(), 4, 2, 4, pixels, 4 * 4);
        // Shares the image's base name, which is how the border reaches the "dot" sprite.
        std::ofstream(root / "sprites" / "dot.json") << R"({"border": [1, 0, 1, 0]})";
        AssetDatabase::Get().SetRoot(root.string());
    }
    ~UiContentTest() override { std::filesystem::remove_all(root); }
    std::filesystem::path root;
};

TEST_F(UiContentTest, ContentBuildsWorkingScreens) {
    auto tpl = AssetDatabase::Get().Load<Template>("Hud");
    ASSERT_TRUE(tpl);
    // Cleared after loading, so the loop below turns any line logged during instantiation into a
    // failure with its text.
    Log::Clear();
    GameObject* hud = Instantiate(tpl);
    ASSERT_NE(hud, nullptr);
    for (const LogLine& l : Log::Lines()) ADD_FAILURE() << l.text;
    auto* counter = hud->transform()->Find("Counter")->gameObject()->GetComponent<UiCounter>();
    GameObject* use = hud->transform()->Find("BtnUse")->gameObject();
    auto* slider = hud->transform()->Find("Volume")->gameObject()->GetComponent<Slider>();
    auto* stick = hud->transform()->Find("Joystick")->gameObject()->GetComponent<FloatingJoystick>();
    Frames(1);

    EXPECT_EQ(hud->GetComponent<Canvas>()->sortingOrder, 3);
    Vector3 usePivot = use->transform()->position();
    // Anchor and pivot are both the lower right corner, so the pivot sits 20 units in from the 800
    // wide canvas: 800 - 20 = 780.
    EXPECT_NEAR(usePivot.x, 780, 1e-3f);
    EXPECT_NEAR(usePivot.y, 20, 1e-3f);
    auto* image = use->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(image->sprite);
    EXPECT_EQ(image->sprite->size, Vector2(4, 2));
    EXPECT_EQ(image->sprite->border, Vector4(1, 0, 1, 0));
    EXPECT_EQ(image->type, ImageType::Filled);
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    // The value was clamped from 20 to 10, a full slider, so the fill's authored right anchor of
    // 0.5 has been overwritten.
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax().x, 1.0f);
    EXPECT_FALSE(stick->background->gameObject()->activeSelf());

    std::vector<UiDrawItem> items = BuildUiDrawList(world);
    ASSERT_EQ(items.size(), 3u);  // the stick's area is transparent and its background hidden
    EXPECT_EQ(items[0].sprite, "dot");
    // The colour's alpha of 1 times the 0.5 of the CanvasGroup on the HUD root.
    EXPECT_FLOAT_EQ(items[0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(items[0].fillAmount, 0.5f);
    EXPECT_EQ(items[2].text, "0");

    UiScriptTargets targets(world);
    // The button is addressed once by name and once by path; each tap adds 3 through the binding,
    // giving 6.
    ScriptPlayer player(InputScript::Parse("tap BtnUse\ntap Hud/BtnUse\njoystick right 3f\n"), targets);
    world.System<InputSystem>().AddSource(&player);
    // The slider hangs from the top left corner and covers y 560 to 600, so this drag runs along
    // its middle while the script plays on the same frames.
    script.Drag(nextFrame(), {50, 580}, {150, 580}, 2, 9);  // the slider, from 25% to 75%
    Frames(4);
    EXPECT_EQ(counter->total, 6);
    EXPECT_FLOAT_EQ(counter->level, 8.0f);  // 7.5 rounded to a whole number

    Frames(1);
    EXPECT_NEAR(stick->Horizontal(), 1.0f, 1e-4f);
    Frames(4);
    // The input system holds a pointer to a local, so it is removed before the player goes out of
    // scope.
    world.System<InputSystem>().RemoveSource(&player);
    EXPECT_TRUE(player.finished());
    EXPECT_FALSE(player.failed()) << player.error();
    EXPECT_EQ(stick->Direction(), Vector2(0, 0));

    // Replaces the authored 100 by 60 with the sprite's own size.
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->size(), Vector2(4, 2));
}

}  // namespace
}  // namespace eng::testing_ui
