// The game as a person sees it: run without a display (SDL's offscreen video
// driver), take a picture of the home screen and one of play, and check that
// each shows something and that they differ.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <stb_image.h>

namespace {

struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;
};

Picture Load(const std::string& path) {
    Picture p;
    int n = 0;
    unsigned char* data = stbi_load(path.c_str(), &p.w, &p.h, &n, 3);
    if (data) {
        p.rgb.assign(data, data + static_cast<size_t>(p.w) * p.h * 3);
        stbi_image_free(data);
    }
    return p;
}

// Share of pixels that differ noticeably from the picture's first pixel.
double Busy(const Picture& p) {
    size_t differ = 0;
    for (size_t i = 0; i + 2 < p.rgb.size(); i += 3) {
        int d = std::abs(p.rgb[i] - p.rgb[0]) + std::abs(p.rgb[i + 1] - p.rgb[1]) + std::abs(p.rgb[i + 2] - p.rgb[2]);
        differ += d > 24;
    }
    return p.rgb.empty() ? 0.0 : static_cast<double>(differ) / (p.rgb.size() / 3);
}

double Difference(const Picture& a, const Picture& b) {
    if (a.rgb.size() != b.rgb.size() || a.rgb.empty()) return 1.0;
    size_t differ = 0;
    for (size_t i = 0; i + 2 < a.rgb.size(); i += 3) {
        int d = std::abs(a.rgb[i] - b.rgb[i]) + std::abs(a.rgb[i + 1] - b.rgb[i + 1]) +
                std::abs(a.rgb[i + 2] - b.rgb[i + 2]);
        differ += d > 24;
    }
    return static_cast<double>(differ) / (a.rgb.size() / 3);
}

}  // namespace

TEST(Screenshots, HomeAndPlayAreDrawnAndDiffer) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("shots-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string home = (dir / "home.png").string(), play = (dir / "play.png").string();
    // Frame 420: the home screen is up after the loading screen and its ad;
    // the script then starts a game, skips the intro and walks.
    const std::string cmd = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '") + GAME_EXE +
                            "' --content '" + GAME_SOURCE_DIR + "/content' --data-dir '" + (dir / "data").string() +
                            "' --consent accept --viewer watch --frames 800 --script '" + GAME_SOURCE_DIR +
                            "/content/scripts/look.txt' --screenshot 430:" + home + " --screenshot 780:" + play +
                            " > '" + (dir / "log.txt").string() + "' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << "see " << (dir / "log.txt");
    const Picture a = Load(home), b = Load(play);
    ASSERT_EQ(a.w, 1280);
    ASSERT_EQ(b.h, 720);
    EXPECT_GT(Busy(a), 0.05) << "the home screen looks blank";
    EXPECT_GT(Busy(b), 0.02) << "the play view looks blank";
    EXPECT_GT(Difference(a, b), 0.10) << "home and play look the same";
    std::filesystem::remove_all(dir);
}
