#pragma once
// One stage of Map1 played headless by its shipped script, the way
// `game --headless --autoplay --stage N` plays it: a fresh profile continued
// into the stage, the scripted player agreeing to the consent form, the reward
// offers' gate shut. Each Frame() is one 1/60 s step of the whole game, so the
// stage's own machinery runs as the player meets it. The scripted player's
// own work (finding the buttons and objects its lines name, every frame of a
// wait) is timed apart: a finger on a phone costs the game nothing.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "PlayScene.h"
#include "app/GameApp.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptPlayer.h"
#include "engine/ui/UiScriptTargets.h"

namespace bench {

// The script's player, with a clock on it.
class TimedScript : public eng::InputSource {
public:
    explicit TimedScript(eng::ScriptPlayer& player) : player_(player) {}
    void Poll(int64_t frame, float dt, std::vector<eng::InputEvent>& out) override {
        const auto start = std::chrono::steady_clock::now();
        player_.Poll(frame, dt, out);
        lastSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // What the last Poll took.
    double lastSeconds() const { return lastSeconds_; }

private:
    eng::ScriptPlayer& player_;
    double lastSeconds_ = 0;
};

class StagePlay {
public:
    explicit StagePlay(int stage) {
        data_ = std::filesystem::temp_directory_path() / ("stage-play-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(data_);
        const std::string content = (SourceRoot() / "content").string();
        constexpr int kAdCountdown = 3600;  // outlasts the stage: no offer interrupts the trail
        std::string error;
        auto options = app::ParseOptions(
            {"--headless", "--stage", std::to_string(stage), "--content", content, "--data-dir", data_.string(),
             "--consent", "accept", "--viewer", "watch", "--remote", "Time_Show_Ads=" + std::to_string(kAdCountdown)},
            error);
        if (!options) {
            error_ = error;
            return;
        }
        options->continueAwaitsAdCountdown = kAdCountdown;
        game_ = std::make_unique<app::GameApp>(*options);
        if (!game_->Boot(error)) {
            error_ = error;
            return;
        }
        const std::string script = content + "/scripts/stage" + std::to_string(stage) + ".txt";
        try {
            targets_ = std::make_unique<eng::UiScriptTargets>(game_->world());
            player_ = std::make_unique<eng::ScriptPlayer>(eng::InputScript::Load(script), *targets_);
        } catch (const std::exception& e) {
            error_ = e.what();
            return;
        }
        timed_ = std::make_unique<TimedScript>(*player_);
        game_->world().System<eng::InputSystem>().AddSource(timed_.get());
    }
    ~StagePlay() {
        if (timed_) game_->world().System<eng::InputSystem>().RemoveSource(timed_.get());
        timed_.reset();
        player_.reset();
        game_.reset();
        std::filesystem::remove_all(data_);
    }

    // Empty when the game booted and the script loaded.
    const std::string& error() const { return error_; }
    // The script has played to its last line, or stopped on an error.
    bool over() const { return !player_ || player_->finished() || player_->failed() || game_->wantsToQuit(); }
    bool failed() const { return player_ && player_->failed(); }
    std::string scriptError() const { return player_ ? player_->error() : error_; }

    void Frame() { game_->Frame(kFrame); }
    // The seconds the last frame's script lines took to find their targets.
    double scriptSeconds() const { return timed_ ? timed_->lastSeconds() : 0.0; }

private:
    std::filesystem::path data_;
    std::unique_ptr<app::GameApp> game_;
    std::unique_ptr<eng::UiScriptTargets> targets_;
    std::unique_ptr<eng::ScriptPlayer> player_;
    std::unique_ptr<TimedScript> timed_;
    std::string error_;
};

}  // namespace bench
