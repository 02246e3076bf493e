#pragma once
// A fresh persistent data directory for one test; a "restart" closes the store
// so the next read opens the files again, as a new process would.
#include <unistd.h>
#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "game/storage/Prefs.h"

struct DataDir {
    std::filesystem::path path;
    explicit DataDir(const std::string& name) {
        path = std::filesystem::temp_directory_path() / ("game-data-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        game::Prefs::Close();
        eng::Application::SetPersistentDataPath(path.string());
    }
    ~DataDir() {
        game::Prefs::Close();
        std::filesystem::remove_all(path);
    }
    void Restart() const { game::Prefs::Close(); }
};
