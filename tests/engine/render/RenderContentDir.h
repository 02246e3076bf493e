/*
 * Construction empties and recreates a temp directory and makes it the asset root, tests fill it
 * through Write or Path, and destruction deletes it.
 */
#pragma once
// A throw-away content folder with the asset root pointed at it.
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Asset.h"

struct RenderContentDir {
    std::filesystem::path root;
    explicit RenderContentDir(const std::string& name) {
        // The process id keeps parallel test processes apart; within one process, equal names give
        // the same folder.
        root = std::filesystem::temp_directory_path() / ("render-test-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "templates");
        eng::AssetDatabase::Get().SetRoot(root.string());
    }
    ~RenderContentDir() { std::filesystem::remove_all(root); }
    void Write(const std::string& rel, const std::string& text) const {
        std::filesystem::create_directories((root / rel).parent_path());
        // The temporary stream closes as this statement ends, so the file can be read once Write
        // returns.
        std::ofstream(root / rel, std::ios::binary) << text;
    }
    std::string Path(const std::string& rel) const {
        // Makes only the parent folders; the caller creates the file.
        std::filesystem::create_directories((root / rel).parent_path());
        return (root / rel).string();
    }
};
