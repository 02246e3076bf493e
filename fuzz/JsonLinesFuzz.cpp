// The analytics and attribution logs as a kill may have left them: an append
// always lands as a whole record that the reader finds.
#include "FuzzSupport.h"
#include "engine/services/JsonLinesFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto dir = fuzz::FreshDir("lines");
    const auto file = dir / "analytics.jsonl";
    fuzz::WriteFile(file, data, size);
    const size_t before = eng::JsonLinesFile::ReadRecords(file).size();
    eng::JsonLinesFile log(file);
    log.Append(R"({"name":"fuzz"})");
    const auto after = eng::JsonLinesFile::ReadRecords(file);
    // A last line that lacked only its end counts once the append ends it.
    if (after.size() < before + 1 || after.back() != R"({"name":"fuzz"})") __builtin_trap();
    fuzz::ForgetLog();
    return 0;
}
