// List files: any bytes decode to a record or to nothing, never a crash.
#include "FuzzSupport.h"
#include "engine/storage/RecordFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto record = eng::RecordFile::Decode(std::span<const uint8_t>(data, size), "fuzz");
    // What decodes must encode and decode to the same record.
    if (record && eng::RecordFile::Decode(eng::RecordFile::Encode(*record), "again") != record) __builtin_trap();
    fuzz::ForgetLog();
    return 0;
}
