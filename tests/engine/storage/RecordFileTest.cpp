/*
 * Tests the record files: CBOR data with a format marker, a version, a record type and named
 * fields. Read gives back a record or nothing, and a file that is present but unusable is also
 * logged with its path. The bad and newer inputs are built as bytes or as JSON turned into CBOR,
 * because the writer itself would not produce them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/storage/RecordFile.h"

using eng::Log;
using eng::Record;
using eng::RecordFile;
using storage_test::TempDir;
using storage_test::WriteBytes;

namespace {

// Covers the kinds of field along with their awkward values: a none, an empty string inside a
// list, a negative number and an empty list.
Record SampleRecord() {
    Record r;
    r.type = "Save";
    r.Set("mapActive", std::vector<int64_t>{0, 2, 1});
    r.Set("fbLevelStartMap", std::monostate{});
    r.Set("names", std::vector<std::string>{"", "START_LEVEL_001"});
    r.Set("count", int64_t{-7});
    r.Set("title", std::string("chapter"));
    r.Set("empty", std::vector<std::string>{});
    return r;
}

}  // namespace

TEST(RecordFile, RoundTripsEveryKindOfField) {
    TempDir dir;
    const std::string path = dir.File("mapActive.vyr");
    ASSERT_TRUE(RecordFile::Write(path, SampleRecord()));

    std::optional<Record> back = RecordFile::Read(path, "Save");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->IntList("mapActive"), (std::vector<int64_t>{0, 2, 1}));
    EXPECT_EQ(back->StringList("names"), (std::vector<std::string>{"", "START_LEVEL_001"}));
    EXPECT_EQ(back->Int("count"), -7);
    EXPECT_EQ(back->String("title"), "chapter");
    EXPECT_TRUE(back->IsNone("fbLevelStartMap"));
    // IsNone gives the same answer for a field stored as none and for one that was never stored,
    // so it cannot tell them apart.
    EXPECT_TRUE(back->IsNone("neverWritten"));
    // An empty list has no element to show its kind, so it reads as a list of strings and as a
    // list of integers alike.
    EXPECT_EQ(back->StringList("empty"), std::vector<std::string>{});
    EXPECT_EQ(back->IntList("empty"), std::vector<int64_t>{});
    // Asking for the wrong kind is "not there", not a crash or a conversion.
    EXPECT_FALSE(back->StringList("mapActive").has_value());
    EXPECT_FALSE(back->Int("title").has_value());
}

TEST(RecordFile, UnreadableFilesAreAbsentAndLogged) {
    const std::vector<uint8_t> good = RecordFile::Encode(SampleRecord());
    // The first half of a valid encoding, so it starts correctly and breaks off in the middle.
    const std::vector<uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    const std::string text = "just some text";
    const nlohmann::json noMarker = {{"type", "Save"}, {"fields", nlohmann::json::object()}};
    const nlohmann::json badField = {
        {"format", "eng.record"}, {"version", 1}, {"type", "Save"}, {"fields", {{"mapActive", 1.5}}}};
    // A hundred thousand nested one-element arrays: what a damaged list file
    // looked like when it overflowed the stack at every start.
    std::vector<uint8_t> deep(100000, 0x81);
    // The final zero is the element of the innermost array, which makes the data well-formed CBOR.
    // Its depth is then what the reader has to survive, not a cut-off end.
    deep.push_back(0x00);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* expectedType;
    };
    // In the last case the bytes are valid and the type alone is wrong: the file says "Save" and
    // the caller asks for "Settings".
    const std::vector<Case> cases = {
        {"nested far too deep", deep, "Save"},
        {"truncated", truncated, "Save"},
        {"empty", {}, "Save"},
        {"plain text", {text.begin(), text.end()}, "Save"},
        {"cbor without the marker", nlohmann::json::to_cbor(noMarker), "Save"},
        {"unexpected field value", nlohmann::json::to_cbor(badField), "Save"},
        {"another record type", good, "Settings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.File("mapActive.vyr");
        WriteBytes(path, c.bytes);
        Log::Clear();
        EXPECT_FALSE(RecordFile::Read(path, c.expectedType).has_value());
        // The path must be in the log, so that whoever reads it knows which file was given up.
        EXPECT_TRUE(Log::Contains(path));
    }
}

TEST(RecordFile, AMissingFileIsAbsentWithoutAnError) {
    TempDir dir;
    Log::Clear();
    EXPECT_FALSE(RecordFile::Read(dir.File("none.vyr")).has_value());
    // A file that does not exist yet is a normal state, so it must not leave a log line as the
    // unusable ones above do.
    EXPECT_TRUE(Log::Lines().empty());
}

TEST(RecordFile, FieldsFromANewerWriterAreIgnored) {
    // What a later build might write: a higher version, a field this build does
    // not know, and a value kind it has never seen.
    const nlohmann::json newer = {
        {"format", "eng.record"},
        {"version", RecordFile::kVersion + 1},
        {"type", "Save"},
        {"written", "2027-01-01"},
        {"fields", {{"mapActive", {0, 3}}, {"unlockedAt", {{"3", 1700000000}}}, {"bonus", 2.5}, {"extraList", {"a"}}}}};
    TempDir dir;
    const std::string path = dir.File("mapActive.vyr");
    WriteBytes(path, nlohmann::json::to_cbor(newer));

    // The higher version makes the reader lenient. A fractional number refuses the whole record at
    // version 1, as the case with 1.5 above shows, but here 2.5 costs just its own field.
    std::optional<Record> back = RecordFile::Read(path, "Save");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->IntList("mapActive"), (std::vector<int64_t>{0, 3}));
    EXPECT_EQ(back->StringList("extraList"), std::vector<std::string>{"a"});
    // A dropped field looks the same as one that was never written.
    EXPECT_TRUE(back->IsNone("bonus"));
}
