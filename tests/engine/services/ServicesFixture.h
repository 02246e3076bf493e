#pragma once
// Drives the services hub with a fake clock: each step ticks the hub and then
// drains the main-thread queue, as one frame of the game loop would.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/services/Services.h"

namespace eng::testing {

// 2026-01-01 00:00:00 UTC
inline WallTime FixedStart() { return std::chrono::system_clock::from_time_t(1767225600); }

class ServicesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        MainThread::Clear();
        Log::Clear();
        static std::atomic<int> counter{0};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("services_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++) + "_" + info->name());
        std::filesystem::remove_all(dir_);
    }

    void TearDown() override {
        hub_.reset();
        MainThread::Clear();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Default test settings: a 1 s load delay and short, exact ad timings.
    ServiceSettings BaseSettings() const {
        ServiceSettings s;
        s.dataDirectory = dir_;
        s.loadDelaySeconds = 1.0;
        s.adWatchSeconds = 2.0;
        s.rewardedDurationSeconds = 4.0;
        s.rewardedCloseAfterSeconds = 2.0;
        s.earlyCloseSeconds = 0.5;
        return s;
    }

    Services& Start(const std::function<void(ServiceSettings&)>& tweak = {}) {
        ServiceSettings s = BaseSettings();
        if (tweak) tweak(s);
        hub_.reset();
        MainThread::Clear();
        hub_ = std::make_unique<Services>(s, FixedStart());
        return *hub_;
    }

    // Steps of a quarter second add up exactly, so deadlines fall on steps.
    void Run(double seconds) {
        for (double t = 0.0; t < seconds; t += kStep) {
            hub_->Tick(kStep);
            MainThread::Drain();
        }
    }

    static std::vector<std::string> ReadLines(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    static constexpr double kStep = 0.25;
    std::filesystem::path dir_;
    std::unique_ptr<Services> hub_;
};

}  // namespace eng::testing
