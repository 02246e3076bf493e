#pragma once
// What the parser targets share: a scratch folder of their own (parsers that
// read files get the input as a file) and a quiet log.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"

namespace fuzz {

inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("parser-fuzz-" + std::to_string(::getpid()));
        std::filesystem::remove_all(d);
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

// A fresh, empty scratch folder for one input.
inline std::filesystem::path FreshDir(const char* name) {
    const auto d = Scratch() / name;
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    return d;
}

inline void WriteFile(const std::filesystem::path& p, const uint8_t* data, size_t size) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline std::string Text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The log keeps every line for tests; a fuzz run would grow it without end.
inline void ForgetLog() { eng::Log::Clear(); }

}  // namespace fuzz
