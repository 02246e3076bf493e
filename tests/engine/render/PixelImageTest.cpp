/*
 * Checks an in-memory RGBA image and its helpers for PNG files, row flipping, test patterns and
 * pixel counting. Pixels are addressed by column, then row from the top, with four bytes each.
 * File functions report failure by returning false and filling the error string.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/gl/PixelImage.h"

namespace eng::gl {
namespace {

TEST(PixelImage, PngRoundTripKeepsPixelsAndRowOrder) {
    PixelImage img = MakeSolidImage(3, 2, 0, 0, 0, 255);
    // Marks in opposite corners of a non-square image reveal a flipped, mirrored or transposed
    // result.
    img.pixel(0, 0)[0] = 255;  // top-left red
    img.pixel(2, 1)[2] = 255;  // bottom-right blue
    auto path = (std::filesystem::temp_directory_path() / "render_image_roundtrip.png").string();
    std::string error;
    ASSERT_TRUE(WritePng(path, img, &error)) << error;
    PixelImage back;
    ASSERT_TRUE(LoadImageFile(path, back, &error)) << error;
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.rgba, img.rgba);
    std::filesystem::remove(path);
}

TEST(PixelImage, MissingFileAndEmptyImageReportErrors) {
    PixelImage img;
    std::string error;
    EXPECT_FALSE(LoadImageFile("/nonexistent/nothing.png", img, &error));
    EXPECT_NE(error.find("nothing.png"), std::string::npos);
    EXPECT_FALSE(WritePng("/tmp/never.png", PixelImage{}, &error));
}

TEST(PixelImage, FlipRowsSwapsTopAndBottom) {
    PixelImage img = MakeSolidImage(2, 3, 0, 0, 0, 255);
    // With three rows, row 0 trades places with row 2.
    img.pixel(1, 0)[1] = 200;
    FlipRows(img);
    EXPECT_EQ(img.pixel(1, 2)[1], 200);
    EXPECT_EQ(img.pixel(1, 0)[1], 0);
}

TEST(PixelImage, CheckerAlternatesAndCountsAgainstBackground) {
    // The second argument counts cells per side, so each cell is 4 pixels wide.
    PixelImage c = MakeCheckerImage(8, 2);
    EXPECT_NE(c.pixel(0, 0)[0], c.pixel(4, 0)[0]);
    EXPECT_EQ(c.pixel(0, 0)[0], c.pixel(4, 4)[0]);
    const uint8_t black[4] = {0, 0, 0, 255};
    // Half of the 64 pixels lie within 10 of black and are not counted.
    EXPECT_EQ(CountPixelsDifferentFrom(c, black, 10), 32u);
}

}  // namespace
}  // namespace eng::gl
