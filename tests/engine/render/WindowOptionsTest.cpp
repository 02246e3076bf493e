/*
 * Feeds good and malformed option text to the window size and screenshot parsers, and checks both
 * the returned flag and what the output object holds afterwards.
 */
#include <gtest/gtest.h>

#include "app/window/WindowOptions.h"

namespace eng {
namespace {

TEST(WindowOptions, SizePresetsAndExplicitSizes) {
    struct Case {
        const char* text;
        bool ok;
        int w, h;
    } cases[] = {
        {"default", true, 1280, 720}, {"landscape", true, 1280, 720}, {"portrait", true, 720, 1280},
        {"800x600", true, 800, 600},  {"0x600", false, 1, 1},         {"800x", false, 1, 1},
        {"x600", false, 1, 1},        {"big", false, 1, 1},           {"800x600x2", false, 1, 1},
    };
    for (const auto& c : cases) {
        WindowOptions o;
        // No accepted text in the table gives 1 by 1, so finding 1 in both fields after a refusal
        // shows that nothing was written, even for "800x", whose width alone is readable.
        o.width = o.height = 1;
        EXPECT_EQ(ParseWindowSize(c.text, o), c.ok) << c.text;
        EXPECT_EQ(o.width, c.w) << c.text;
        EXPECT_EQ(o.height, c.h) << c.text;
    }
}

TEST(WindowOptions, ScreenshotOption) {
    ScreenshotRequest r;
    std::string error;
    ASSERT_TRUE(ParseScreenshotOption("120:out/shot.png", r, &error)) << error;
    EXPECT_EQ(r.frame, 120);
    EXPECT_EQ(r.path, "out/shot.png");
    EXPECT_TRUE(r.active());

    // One flaw each: no frame and colon, a negative frame, an empty path, an empty frame, a letter
    // after the digits.
    for (const char* bad : {"shot.png", "-1:a.png", "12:", ":a.png", "1x:a.png"}) {
        ScreenshotRequest untouched;
        EXPECT_FALSE(ParseScreenshotOption(bad, untouched, &error)) << bad;
        EXPECT_FALSE(untouched.active()) << bad;
        EXPECT_NE(error.find("--screenshot"), std::string::npos);
    }
}

}  // namespace
}  // namespace eng
