/*
 * Bakes a TrueType font's glyphs into one bitmap and turns UTF-8 text into textured quads that
 * point into it. Load has to succeed first: it fills the glyph table, the bitmap and the metrics,
 * all at the bake size, and the other methods scale them by size / bakeSize_. Measure and Layout
 * both split text with BreakLines, so given the same size, width and wrap flag they break it at
 * the same places. Advances are simply added up, without kerning.
 */
#include "engine/render/gl/FontAtlas.h"

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unordered_map>

namespace eng::gl {

// Keyed by code point. One the font lacks has no entry, and lookups then fall back to '?'.
struct FontAtlas::Impl {
    std::unordered_map<uint32_t, stbtt_packedchar> glyphs;
};

namespace {

constexpr uint32_t kFallback = '?';
constexpr uint32_t kExtraMarks[] = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026,
                                    0x2190, 0x2191, 0x2192, 0x2193, 0x2713, 0x2715, 0xFFFD};

}  // namespace

std::vector<uint32_t> DecodeUtf8(std::string_view s) {
    std::vector<uint32_t> out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        }
        // The lead byte's top bits tell how many bytes follow: 0xE2 >> 4 is 14, so two. A stray
        // continuation byte such as 0x80 matches no case and gives -1.
        int extra = (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // Keeps only the lead byte's payload bits. E2 80 93 starts as 2, becomes 0x80, then
        // 0x2013.
        uint32_t cp = extra > 0 ? (c & (0x3Fu >> extra)) : 0;
        bool ok = extra > 0;
        for (int k = 1; ok && k <= extra; ++k) {
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Only one byte is skipped, so a valid character right after a cut-off sequence is
            // still decoded.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(extra) + 1;
    }
    return out;
}

FontAtlas::FontAtlas() : impl_(std::make_unique<Impl>()) {}
FontAtlas::~FontAtlas() = default;

std::string FontAtlas::DefaultFontPath(const std::string& contentRoot) {
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::path(contentRoot) / "fonts";
    std::vector<std::string> found;
    // With the error code, a missing fonts folder gives an empty loop instead of an exception, and
    // the system font is used.
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
        auto ext = e.path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        if (ext == ".ttf") found.push_back(e.path().string());
    }
    if (!found.empty()) {
        std::sort(found.begin(), found.end());  // the same font on every machine
        return found.front();
    }
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

bool FontAtlas::Load(const std::string& path, float bakeSize, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (ttf.empty() || !stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
        if (error) *error = "cannot read font '" + path + "'";
        return false;
    }
    std::vector<int> codepoints;
    for (int c = 32; c < 127; ++c) codepoints.push_back(c);
    for (int c = 160; c < 256; ++c) codepoints.push_back(c);
    for (uint32_t c : kExtraMarks) codepoints.push_back(int(c));

    // Grow the atlas until everything fits; 48 px text needs about 1024x512.
    for (int w = 512, h = 256; w <= 4096; w *= 2, h *= 2) {
        std::vector<uint8_t> bitmap(static_cast<size_t>(w) * h);
        std::vector<stbtt_packedchar> packed(codepoints.size());
        stbtt_pack_context pc;
        // Stride 0 means tightly packed rows; the one-pixel padding keeps neighbouring glyphs from
        // bleeding into each other when the texture is filtered.
        if (!stbtt_PackBegin(&pc, bitmap.data(), w, h, 0, 1, nullptr)) break;
        stbtt_pack_range range{};
        range.font_size = bakeSize;
        range.array_of_unicode_codepoints = codepoints.data();
        range.num_chars = int(codepoints.size());
        range.chardata_for_range = packed.data();
        int ok = stbtt_PackFontRanges(&pc, ttf.data(), 0, &range, 1);
        stbtt_PackEnd(&pc);
        // Not everything fitted: try again at double the size, up to 4096x2048.
        if (!ok) continue;
        // Members change only from here on, after a successful pack, so a failed Load leaves an
        // earlier font usable.
        impl_->glyphs.clear();
        // The packer draws the font's missing-glyph box for absent characters. Leaving those out
        // lets the '?' fallback apply; space is kept regardless because wrapping and advances rely
        // on it.
        for (size_t i = 0; i < codepoints.size(); ++i)
            if (stbtt_FindGlyphIndex(&info, codepoints[i]) != 0 || codepoints[i] == ' ')
                impl_->glyphs[uint32_t(codepoints[i])] = packed[i];
        pixels_ = std::move(bitmap);
        atlasW_ = w;
        atlasH_ = h;
        bakeSize_ = bakeSize;
        int asc = 0, desc = 0, gap = 0;
        stbtt_GetFontVMetrics(&info, &asc, &desc, &gap);
        float s = stbtt_ScaleForPixelHeight(&info, bakeSize);
        ascent_ = asc * s;
        descent_ = desc * s;
        lineGap_ = gap * s;
        ++version_;
        return true;
    }
    if (error) *error = "font '" + path + "' does not fit an atlas";
    return false;
}

float FontAtlas::LineHeight(float size) const {
    if (bakeSize_ <= 0) return size;
    // Descent is normally negative, so subtracting it adds height: ascent 45, descent -11 and no
    // gap at bake size 48 give 28 at size 24.
    return (ascent_ - descent_ + lineGap_) * (size / bakeSize_);
}

float FontAtlas::Advance(uint32_t cp, float scale) const {
    auto it = impl_->glyphs.find(cp);
    if (it == impl_->glyphs.end()) it = impl_->glyphs.find(kFallback);
    return it == impl_->glyphs.end() ? 0 : it->second.xadvance * scale;
}

float FontAtlas::MeasureWidth(std::string_view utf8, float size) const {
    if (bakeSize_ <= 0) return 0;
    float scale = size / bakeSize_, w = 0;
    for (uint32_t cp : DecodeUtf8(utf8)) w += Advance(cp, scale);
    return w;
}

TextExtent FontAtlas::Measure(std::string_view utf8, float size, float maxWidth, bool wrap) const {
    TextExtent e;
    if (!loaded() || size <= 0) return e;
    const std::vector<Line> lines = BreakLines(utf8, size, maxWidth, wrap);
    for (const Line& line : lines) e.width = std::max(e.width, line.width);
    // BreakLines returns at least one line, so empty text still measures one line high.
    e.lines = int(lines.size());
    e.height = LineHeight(size) * float(e.lines);
    // Words are measured unwrapped, so with wrapping on, a widestWord above a positive maxWidth
    // means that word gets split.
    float word = 0;
    const float scale = size / bakeSize_;
    for (uint32_t cp : DecodeUtf8(utf8)) {
        word = (cp == ' ' || cp == '\n') ? 0 : word + Advance(cp, scale);
        e.widestWord = std::max(e.widestWord, word);
    }
    return e;
}

std::vector<FontAtlas::Line> FontAtlas::BreakLines(std::string_view utf8, float size, float maxWidth, bool wrap) const {
    const float scale = size / bakeSize_;
    std::vector<Line> lines(1);
    size_t lastSpace = SIZE_MAX;  // index in the current line after which it may break
    for (uint32_t cp : DecodeUtf8(utf8)) {
        if (cp == '\r') continue;
        if (cp == '\n') {
            lines.emplace_back();
            lastSpace = SIZE_MAX;
            continue;
        }
        Line& line = lines.back();
        float adv = Advance(cp, scale);
        // A space never forces a break and may hang past the edge. A line's first glyph stays even
        // if wider than maxWidth, so no endless run of empty lines arises.
        if (wrap && maxWidth > 0 && cp != ' ' && line.width + adv > maxWidth && !line.codepoints.empty()) {
            Line next;
            if (lastSpace != SIZE_MAX) {
                // "ab cd" with room for four equal glyphs: d overflows, c moves to the new line,
                // "ab" stays, and d is then added after c. Without a space the word is cut before
                // the current glyph.
                next.codepoints.assign(line.codepoints.begin() + long(lastSpace) + 1, line.codepoints.end());
                line.codepoints.resize(lastSpace);  // the space itself is dropped at the break
            }
            line.width = 0;
            for (uint32_t c : line.codepoints) line.width += Advance(c, scale);
            for (uint32_t c : next.codepoints) next.width += Advance(c, scale);
            lines.push_back(std::move(next));
            lastSpace = SIZE_MAX;
        }
        // Fetched again because push_back may have moved the lines, leaving the earlier reference
        // dangling.
        Line& cur = lines.back();
        if (cp == ' ') lastSpace = cur.codepoints.size();
        cur.codepoints.push_back(cp);
        cur.width += adv;
    }
    return lines;
}

std::vector<GlyphQuad> FontAtlas::Layout(std::string_view utf8, const TextRect& rect,
                                         const TextLayoutOptions& opt) const {
    std::vector<GlyphQuad> out;
    if (!loaded() || opt.size <= 0) return out;
    const float scale = opt.size / bakeSize_;
    // Measure does not apply lineSpacing, so its height matches this block only at a spacing of 1.
    const float lineH = LineHeight(opt.size) * opt.lineSpacing;
    auto lines = BreakLines(utf8, opt.size, rect.width, opt.wrap);
    const float blockH = lineH * float(lines.size());
    float top = rect.y + rect.height;  // y up: the rect's top edge
    // Rect y 0, height 100 and a block of 40 put the top at 70, leaving 30 above and below.
    if (opt.alignV == TextAlignV::Middle) top = rect.y + (rect.height + blockH) * 0.5f;
    if (opt.alignV == TextAlignV::Bottom) top = rect.y + blockH;

    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        float x = rect.x;
        if (opt.alignH == TextAlignH::Center) x = rect.x + (rect.width - line.width) * 0.5f;
        if (opt.alignH == TextAlignH::Right) x = rect.x + rect.width - line.width;
        const float baseline = top - float(li) * lineH - ascent_ * scale;
        for (uint32_t cp : line.codepoints) {
            auto it = impl_->glyphs.find(cp);
            if (it == impl_->glyphs.end()) it = impl_->glyphs.find(kFallback);
            if (it == impl_->glyphs.end()) continue;
            const stbtt_packedchar& g = it->second;
            // Glyphs without pixels, such as the space, emit no quad but still advance x.
            if (g.x1 > g.x0 && g.y1 > g.y0) {
                // Packed offsets are y-down from the baseline.
                GlyphQuad q;
                q.x0 = x + g.xoff * scale;
                q.x1 = x + g.xoff2 * scale;
                q.y1 = baseline - g.yoff * scale;
                q.y0 = baseline - g.yoff2 * scale;
                q.u0 = float(g.x0) / atlasW_;
                q.u1 = float(g.x1) / atlasW_;
                // Bitmap rows run downward while y runs up, so v0 belongs to the quad's top edge,
                // y1.
                q.v0 = float(g.y0) / atlasH_;
                q.v1 = float(g.y1) / atlasH_;
                out.push_back(q);
            }
            x += g.xadvance * scale;
        }
    }
    return out;
}

}  // namespace eng::gl
