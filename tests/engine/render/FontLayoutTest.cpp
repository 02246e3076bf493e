/*
 * Checks text layout by the quads it yields, along with UTF-8 decoding and the handling of a
 * missing font. Layout turns a string, a rectangle and options into glyph quads, and Bounds folds
 * these into one box whose position and height the tests compare. The layout tests share a single
 * loaded atlas and need no GL context. In these coordinates y grows upwards, so top-aligned text
 * has the larger y.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/gl/FontAtlas.h"

namespace eng::gl {
namespace {

// Starts inside out so that the first quad sets all four sides. With no quads it stays that way,
// and its width and height are negative.
struct Box {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
};

Box Bounds(const std::vector<GlyphQuad>& q) {
    Box b;
    for (const auto& g : q) {
        b.x0 = std::min(b.x0, g.x0);
        b.y0 = std::min(b.y0, g.y0);
        b.x1 = std::max(b.x1, g.x1);
        b.y1 = std::max(b.y1, g.y1);
    }
    return b;
}

class FontLayout : public testing::Test {
protected:
    // Runs once for the whole suite. The folder given doesn't exist, so the load succeeds only if
    // DefaultFontPath finds a font elsewhere.
    static void SetUpTestSuite() {
        font_ = new FontAtlas();
        std::string error;
        ASSERT_TRUE(font_->Load(FontAtlas::DefaultFontPath("/nonexistent"), 48, &error)) << error;
    }
    static void TearDownTestSuite() {
        delete font_;
        font_ = nullptr;
    }
    static FontAtlas* font_;
};
FontAtlas* FontLayout::font_ = nullptr;

// The rectangle spans x 100 to 500 and y 100 to 300. Left text must be centred below x = 233,
// right text above 367, and centred text within 6 of 300; vertically the limits are 167 and 233,
// with the middle near 200.
TEST_F(FontLayout, AlignmentPlacesTextInsideTheRect) {
    const TextRect rect{100, 100, 400, 200};
    struct Case {
        TextAlignH h;
        TextAlignV v;
    } cases[] = {{TextAlignH::Left, TextAlignV::Top},
                 {TextAlignH::Center, TextAlignV::Middle},
                 {TextAlignH::Right, TextAlignV::Bottom}};
    for (const auto& c : cases) {
        TextLayoutOptions o;
        o.size = 32;
        o.alignH = c.h;
        o.alignV = c.v;
        Box b = Bounds(font_->Layout("Hello", rect, o));
        EXPECT_GE(b.x0, rect.x - 1);
        EXPECT_LE(b.x1, rect.x + rect.width + 1);
        EXPECT_GE(b.y0, rect.y - 1);
        EXPECT_LE(b.y1, rect.y + rect.height + 1);
        float cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
        if (c.h == TextAlignH::Left) {
            EXPECT_LT(cx, rect.x + rect.width / 3);
        }
        if (c.h == TextAlignH::Center) {
            EXPECT_NEAR(cx, rect.x + rect.width / 2, 6);
        }
        if (c.h == TextAlignH::Right) {
            EXPECT_GT(cx, rect.x + rect.width * 2 / 3);
        }
        if (c.v == TextAlignV::Top) {
            EXPECT_GT(cy, rect.y + rect.height * 2 / 3);
        }
        if (c.v == TextAlignV::Middle) {
            EXPECT_NEAR(cy, rect.y + rect.height / 2, 12);
        }
        if (c.v == TextAlignV::Bottom) {
            EXPECT_LT(cy, rect.y + rect.height / 3);
        }
    }
}

// Four words can't fit a width of 2.5 words, so the text must break. The height of a single word
// is the yardstick for telling one line from several.
TEST_F(FontLayout, WrapsAtSpacesAndHonoursNewlines) {
    TextLayoutOptions o;
    o.size = 20;
    float wordW = font_->MeasureWidth("word", 20);
    TextRect narrow{0, 0, wordW * 2.5f, 500};
    Box one = Bounds(font_->Layout("word", narrow, o));
    Box wrapped = Bounds(font_->Layout("word word word word", narrow, o));
    EXPECT_LE(wrapped.x1, narrow.width + 1);
    EXPECT_GT(wrapped.y1 - wrapped.y0, (one.y1 - one.y0) + font_->LineHeight(20) * 0.9f);  // at least two lines

    // Without wrapping, the text runs past the rectangle instead of being cut, and stays one line
    // high.
    o.wrap = false;
    Box single = Bounds(font_->Layout("word word word word", narrow, o));
    EXPECT_GT(single.x1, narrow.width);
    EXPECT_NEAR(single.y1 - single.y0, one.y1 - one.y0, 1.0f);

    // Wrapping is still off here and the rectangle is wide, so only the newline can cause the
    // second line.
    Box lines = Bounds(font_->Layout("a\nb", TextRect{0, 0, 1000, 500}, o));
    EXPECT_GT(lines.y1 - lines.y0, font_->LineHeight(20) * 0.9f);
}

TEST_F(FontLayout, SizeScalesAndUnknownGlyphsStillDraw) {
    EXPECT_NEAR(font_->MeasureWidth("abc", 40), 2 * font_->MeasureWidth("abc", 20), 0.5f);
    TextLayoutOptions o;
    // Latin-1 letters are baked; a character outside the atlas falls back rather than vanishing.
    EXPECT_EQ(font_->Layout("Grüße", TextRect{0, 0, 500, 100}, o).size(), 5u);
    // Three bytes that encode one character: a single quad shows that glyphs are counted by
    // character, not by byte.
    EXPECT_EQ(font_->Layout("\xE4\xB8\xAD", TextRect{0, 0, 500, 100}, o).size(), 1u);
    EXPECT_TRUE(font_->Layout("   ", TextRect{0, 0, 500, 100}, o).empty());
}

// 0xC3 0xBC gives (3 << 6) | 0x3C = 0xFC. In a broken sequence each bad byte becomes its own
// 0xFFFD, and the following 'z' is kept rather than swallowed as part of it.
TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    EXPECT_EQ(DecodeUtf8("A\xC3\xBC\xE2\x9C\x93"), (std::vector<uint32_t>{'A', 0xFC, 0x2713}));
    EXPECT_EQ(DecodeUtf8("\xC3"), (std::vector<uint32_t>{0xFFFD}));
    EXPECT_EQ(DecodeUtf8("\xFFz"), (std::vector<uint32_t>{0xFFFD, 'z'}));
    EXPECT_EQ(DecodeUtf8("\xE2\x9Cz"), (std::vector<uint32_t>{0xFFFD, 0xFFFD, 'z'}));
}

// After a failed load the atlas can still be asked for a layout and returns no quads; the error
// names the file.
TEST(FontLoad, MissingFontFileFails) {
    FontAtlas f;
    std::string error;
    EXPECT_FALSE(f.Load("/nonexistent/font.ttf", 32, &error));
    EXPECT_FALSE(f.loaded());
    EXPECT_NE(error.find("font.ttf"), std::string::npos);
    EXPECT_TRUE(f.Layout("x", TextRect{0, 0, 10, 10}, TextLayoutOptions{}).empty());
}

}  // namespace
}  // namespace eng::gl
