// Pictures of every screen and popup at the four sizes, drawn by the game's
// own renderer without a display: each must show something at the size it was
// drawn. With LAYOUT_SHOTS_DIR set, the pictures are kept there (one folder
// per size) for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../../engine/render/GlDriverLeaks.h"
#include "../../engine/render/GlTestContext.h"
#include "../DataDir.h"
#include "LayoutStates.h"
#include "ScreenRig.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/gl/PixelImage.h"
#include "engine/ui/UiDrawList.h"

using namespace layout_states;

namespace {

// Share of pixels that differ noticeably from the picture's first pixel.
double Busy(const eng::gl::PixelImage& p) {
    size_t differ = 0;
    const uint8_t* first = p.rgba.data();
    for (size_t i = 0; i + 3 < p.rgba.size(); i += 4)
        differ +=
            std::abs(p.rgba[i] - first[0]) + std::abs(p.rgba[i + 1] - first[1]) + std::abs(p.rgba[i + 2] - first[2]) >
            24;
    return p.rgba.empty() ? 0.0 : double(differ) / double(p.rgba.size() / 4);
}

std::string FileName(std::string name) {
    for (char& c : name)
        if (c == ' ' || c == ',') c = '-';
    return name + ".png";
}

}  // namespace

TEST(LayoutPictures, EveryScreenIsDrawnAtEverySize) {
    DataDir dir("layout-pictures");
    AssetDatabase::Get().SetRoot(std::string(GAME_SOURCE_DIR) + "/content");
    const char* keep = std::getenv("LAYOUT_SHOTS_DIR");
    for (const Size& size : {Size{1280, 720}, Size{1920, 1080}, Size{2560, 1440}, Size{720, 1280}}) {
        std::string error;
        auto window = eng::gl::testing_support::OpenTestWindow(size.w, size.h, &error);
        ASSERT_TRUE(window) << error;
        eng::SceneRenderer renderer;
        ASSERT_TRUE(renderer.Init(&error)) << error;
        const std::filesystem::path folder = keep ? std::filesystem::path(keep) / Describe(size) : "";
        if (keep) std::filesystem::create_directories(folder);
        World w;
        OpenCanvas(w, size);
        if (HasFatalFailure()) return;
        for (const ScreenState& state : States()) {
            // One offer stands for the 34 alike.
            if (state.name.rfind("offer ", 0) == 0 && state.name != "offer 0") continue;
            state.show(w);
            screens_test::Frames(w, 70);
            renderer.RenderWorld(w, eng::CameraView{}, size.w, size.h);
            renderer.BeginOverlay(size.w, size.h);
            renderer.DrawUi(eng::BuildUiDrawList(w));
            const eng::gl::PixelImage picture = eng::gl::ReadPixels(size.w, size.h, true);
            ASSERT_EQ(picture.width, size.w);
            ASSERT_EQ(picture.height, size.h);
            EXPECT_GT(Busy(picture), 0.005) << Describe(size) << " " << state.name << " looks blank";
            if (keep) {
                EXPECT_TRUE(eng::gl::WritePng((folder / FileName(state.name)).string(), picture, &error)) << error;
            }
        }
        eng::Time::SetTimeScale(1.0f);
    }
}
