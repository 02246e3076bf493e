#pragma once
// A throw-away content folder for loader tests; the asset root points at it
// while it lives, and goes back to where it was when it goes.
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Asset.h"

struct ContentDir {
    std::filesystem::path root;
    std::string oldRoot = eng::AssetDatabase::Get().root();
    explicit ContentDir(const std::string& name) {
        root = std::filesystem::temp_directory_path() / ("content-test-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "scenes");
        std::filesystem::create_directories(root / "templates");
        eng::AssetDatabase::Get().SetRoot(root.string());
    }
    ~ContentDir() {
        eng::AssetDatabase::Get().SetRoot(oldRoot);
        std::filesystem::remove_all(root);
    }
    void Write(const std::string& rel, const std::string& text) const {
        std::filesystem::create_directories((root / rel).parent_path());
        std::ofstream(root / rel) << text;
    }
};
