// Every screen and popup of the shipped canvas, laid out at the desktop's
// landscape sizes and the phone's portrait size (also turned at run time, and
// with a notch and system bars), checked the way a player
// looks at them: no text cut or spilling out of its box, nothing cut off by
// the screen's edge, no two elements running into each other (the rules for
// what may overlap are in engine/ui/UiLayoutCheck.h), and buttons that keep
// their size on the screen as the screen grows.
#include <gtest/gtest.h>

#include <sstream>

#include "../DataDir.h"
#include "LayoutStates.h"
#include "ScreenRig.h"
#include "engine/render/TextMeasure.h"
#include "engine/ui/UiLayoutCheck.h"
#include "engine/ui/UiSystem.h"

using namespace game;
using namespace screens_test;

using layout_states::Describe;
using layout_states::kSizes;
using layout_states::OpenCanvas;
using layout_states::ScreenState;
using layout_states::Size;
using layout_states::States;

TEST(Layout, EveryScreenFitsEverySize) {
    DataDir dir("layout");
    const std::string content = std::string(GAME_SOURCE_DIR) + "/content";
    AssetDatabase::Get().SetRoot(content);
    std::string error;
    UiTextMeasurer measure = MakeFontMeasurer(content, &error);
    ASSERT_TRUE(measure) << error;

    std::ostringstream faults;
    for (const Size& size : kSizes) {
        World w;
        OpenCanvas(w, size);
        if (HasFatalFailure()) return;
        for (const ScreenState& state : States()) {
            state.show(w);
            // Slide-ins and pops run on real time and are over within a second.
            Frames(w, 70);
            const UiLayoutReport report = CheckUiLayout(w, measure);
            // A screen that failed to show would pass every rule.
            EXPECT_FALSE(report.elements.empty()) << Describe(size) << " " << state.name;
            for (const std::string& f : report.faults)
                faults << Describe(size) << " " << state.name << ": " << f << "\n";
        }
        Time::SetTimeScale(1.0f);
    }
    EXPECT_TRUE(faults.str().empty()) << faults.str();
}
