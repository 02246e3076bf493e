#include "engine/services/JsonLinesFile.h"

#include <fstream>

#include "engine/core/Log.h"

namespace eng {

bool JsonLinesFile::Append(const std::string& line) {
    std::lock_guard lock(mutex_);
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    std::ofstream out(file_, std::ios::binary | std::ios::app);
    out << line << '\n';
    out.flush();
    if (!out) {
        Log::Error("Cannot append to " + file_.string());
        return false;
    }
    return true;
}

}  // namespace eng
