#pragma once
// A TrueType font baked once into a single-channel atlas, and text layout into
// glyph quads. Layout is pure CPU work so it can be checked without a GPU.
//
// Coordinates: pixels, origin at the bottom-left, y up (the overlay's space).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng::gl {

enum class TextAlignH { Left, Center, Right };
enum class TextAlignV { Top, Middle, Bottom };

struct TextRect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y = bottom-left corner
};

struct GlyphQuad {
    float x0, y0, x1, y1;  // screen pixels, y0 < y1
    float u0, v0, u1, v1;  // atlas coordinates; v0 belongs to y1 (the glyph's top)
};

struct TextLayoutOptions {
    float size = 32;  // pixel height of the em
    TextAlignH alignH = TextAlignH::Left;
    TextAlignV alignV = TextAlignV::Top;
    bool wrap = true;
    float lineSpacing = 1.0f;
};

// The space a text takes when laid out in a box of a given width.
struct TextExtent {
    float width = 0;   // the widest line
    float height = 0;  // all lines
    int lines = 0;
    float widestWord = 0;  // wider than the box means a word is cut in two
};

class FontAtlas {
public:
    FontAtlas();
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // Bakes printable ASCII, Latin-1 and a few typographic marks at `bakeSize` px.
    bool Load(const std::string& ttfPath, float bakeSize, std::string* error = nullptr);
    bool loaded() const { return !pixels_.empty(); }

    std::vector<GlyphQuad> Layout(std::string_view utf8, const TextRect& rect, const TextLayoutOptions& opt) const;
    // Width of one line of text at `size` px (no wrapping).
    float MeasureWidth(std::string_view utf8, float size) const;
    float LineHeight(float size) const;
    // What Layout would fill, without making the quads.
    TextExtent Measure(std::string_view utf8, float size, float maxWidth, bool wrap = true) const;

    int atlasWidth() const { return atlasW_; }
    int atlasHeight() const { return atlasH_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Bumped on every bake, so a GPU copy knows to refresh.
    int version() const { return version_; }

    // The font the game uses: content/fonts/*.ttf when present, else DejaVu Sans.
    static std::string DefaultFontPath(const std::string& contentRoot);

private:
    struct Impl;
    struct Line {
        std::vector<uint32_t> codepoints;
        float width = 0;
    };
    std::vector<Line> BreakLines(std::string_view utf8, float size, float maxWidth, bool wrap) const;
    float Advance(uint32_t cp, float scale) const;

    std::unique_ptr<Impl> impl_;
    std::vector<uint8_t> pixels_;
    int atlasW_ = 0, atlasH_ = 0;
    float bakeSize_ = 0;
    float ascent_ = 0, descent_ = 0, lineGap_ = 0;  // at bake size
    int version_ = 0;
};

// Decodes UTF-8; malformed bytes become U+FFFD.
std::vector<uint32_t> DecodeUtf8(std::string_view text);

}  // namespace eng::gl
