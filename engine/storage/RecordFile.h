#pragma once
// A small self-describing record file: a type name plus named fields, each an
// int, a string, a list of ints, a list of strings or "none". Files carry a
// format marker and a version; readers ignore fields they do not know, so a
// newer build can add fields and an older file still reads.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

using RecordValue = std::variant<std::monostate, int64_t, std::string, std::vector<int64_t>, std::vector<std::string>>;

struct Record {
    std::string type;
    // A field missing from the map reads as "none", the same as std::monostate.
    std::map<std::string, RecordValue, std::less<>> fields;

    void Set(std::string name, RecordValue value) { fields[std::move(name)] = std::move(value); }
    bool IsNone(std::string_view name) const;
    std::optional<int64_t> Int(std::string_view name) const;
    std::optional<std::string> String(std::string_view name) const;
    // An empty list carries no element type on disk, so it reads back as an
    // empty list of either kind.
    std::optional<std::vector<int64_t>> IntList(std::string_view name) const;
    std::optional<std::vector<std::string>> StringList(std::string_view name) const;

    bool operator==(const Record&) const = default;
};

class RecordFile {
public:
    static constexpr int kVersion = 1;

    static std::vector<uint8_t> Encode(const Record& record);
    // `source` names the bytes in the error log line (usually the path).
    // Damaged or foreign bytes give nothing and log an error; never throws.
    static std::optional<Record> Decode(std::span<const uint8_t> bytes, std::string_view source);

    // Atomic replace of the whole file; false (logged) when the write failed.
    static bool Write(const std::string& path, const Record& record);
    // Nothing when the file is missing (not logged: callers decide whether that
    // is normal), damaged, foreign, or holds a record of another type than
    // `expectedType` (when one is given; these are logged).
    static std::optional<Record> Read(const std::string& path, std::string_view expectedType = {});
};

}  // namespace eng
