/*
 * Turns a Record into CBOR bytes and back, and moves those bytes to and from disk through
 * AtomicFile. Encode wraps the type and fields in a document carrying a marker and a version.
 * Decode first measures nesting, then parses, then lets FromDocument check the envelope and
 * DecodeValue check each field. A refusal on the way logs one line through LogBad and yields
 * nullopt. Read adds a check of the record type on top of Decode.
 */
#include "engine/storage/RecordFile.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace eng {
namespace {

using json = nlohmann::json;

// These strings are part of the bytes on disk. Changing one makes files already written fail the
// checks in FromDocument.
constexpr const char* kFormatKey = "format";
constexpr const char* kFormatMarker = "eng.record";
constexpr const char* kVersionKey = "version";
constexpr const char* kTypeKey = "type";
constexpr const char* kFieldsKey = "fields";

// The inverse of DecodeValue: each alternative of RecordValue has its own overload, so adding a
// kind to the variant fails to compile here until it gets one. "None" is stored as a CBOR null.
json EncodeValue(const RecordValue& value) {
    struct Visitor {
        json operator()(std::monostate) const { return nullptr; }
        json operator()(int64_t v) const { return v; }
        json operator()(const std::string& v) const { return v; }
        json operator()(const std::vector<int64_t>& v) const { return v; }
        json operator()(const std::vector<std::string>& v) const { return v; }
    };
    return std::visit(Visitor{}, value);
}

// Unsigned integers that do not fit a signed 64-bit value are not ours.
bool IsSignedRange(const json& v) {
    // The library reads non-negative CBOR integers back as unsigned, so an ordinary 5 takes this
    // branch as well. 9223372036854775807 passes, while one more is refused because it would turn
    // negative in an int64_t.
    if (v.is_number_unsigned()) return v.get<uint64_t>() <= static_cast<uint64_t>(INT64_MAX);
    return v.is_number_integer();
}

// nullopt: a value this format never writes (the file is damaged or foreign).
std::optional<RecordValue> DecodeValue(const json& v) {
    // A null becomes a default-built RecordValue, which holds std::monostate. That is a valid
    // "none", unlike the nullopt returned for a refused value.
    if (v.is_null()) return RecordValue{};
    if (v.is_number_integer()) {
        if (!IsSignedRange(v)) return std::nullopt;
        return RecordValue{v.get<int64_t>()};
    }
    if (v.is_string()) return RecordValue{v.get<std::string>()};
    if (!v.is_array()) return std::nullopt;
    // The first element decides the kind of the whole list, and the loops below refuse a mix: [1,
    // "a"] fails at its second element. An empty list has nothing to judge by and becomes an int
    // list, which Record::StringList makes up for.
    if (v.empty() || v.front().is_number_integer()) {
        std::vector<int64_t> out;
        out.reserve(v.size());
        for (const json& e : v) {
            if (!e.is_number_integer() || !IsSignedRange(e)) return std::nullopt;
            out.push_back(e.get<int64_t>());
        }
        return RecordValue{std::move(out)};
    }
    std::vector<std::string> out;
    out.reserve(v.size());
    for (const json& e : v) {
        if (!e.is_string()) return std::nullopt;
        out.push_back(e.get<std::string>());
    }
    return RecordValue{std::move(out)};
}

// The record, its fields object and a list inside it: three levels. A little
// room is left for what a newer build might nest, but no more: the decoder
// recurses per level, and a file of a hundred thousand nested arrays would
// otherwise exhaust the stack at every start.
constexpr int kMaxDepth = 8;

// A first pass that only counts nesting; it stops at the first level past the
// limit, so it never recurses deeper than kMaxDepth itself.
struct DepthCheck {
    // Containers open at this moment. A record with a list field reaches 3, and the ninth open
    // level sets tooDeep.
    int depth = 0;
    bool tooDeep = false;
    bool Enter() {
        if (++depth > kMaxDepth) tooDeep = true;
        // Returning false tells the parser to stop, which is what keeps its recursion bounded.
        return !tooDeep;
    }
    bool Leave() {
        --depth;
        return true;
    }
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(json::number_integer_t) { return true; }
    bool number_unsigned(json::number_unsigned_t) { return true; }
    bool number_float(json::number_float_t, const json::string_t&) { return true; }
    bool string(json::string_t&) { return true; }
    bool binary(json::binary_t&) { return true; }
    bool start_object(std::size_t) { return Enter(); }
    bool key(json::string_t&) { return true; }
    bool end_object() { return Leave(); }
    bool start_array(std::size_t) { return Enter(); }
    bool end_array() { return Leave(); }
    // Stops on damaged input without setting tooDeep, so the second pass in Decode is the one that
    // reports the damage.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }
};

void LogBad(std::string_view source, std::string_view what) {
    Log::Error("record file " + std::string(source) + " is unreadable: " + std::string(what));
}

// Fields written by a newer build may hold kinds this build does not know; they
// are dropped rather than failing the whole record.
std::optional<Record> FromDocument(const json& doc, std::string_view source) {
    // The order matters: operator[] on a const json needs the key to exist, so contains() has to
    // come first.
    if (!doc.is_object() || !doc.contains(kFormatKey) || doc[kFormatKey] != kFormatMarker) {
        LogBad(source, "not a record file");
        return std::nullopt;
    }
    // A missing key gives a null json, which then fails the type test just like a value of the
    // wrong kind. The same pattern serves type and fields below.
    const json& version = doc.value(kVersionKey, json());
    if (!version.is_number_integer() || version.get<int64_t>() < 1) {
        LogBad(source, "missing or invalid version");
        return std::nullopt;
    }
    // Decides how an undecodable field is treated below. With kVersion at 1, a boolean field is
    // skipped in a version 2 file but makes a version 1 file fail as a whole.
    const bool newer = version.get<int64_t>() > RecordFile::kVersion;
    const json& type = doc.value(kTypeKey, json());
    const json& fields = doc.value(kFieldsKey, json());
    if (!type.is_string() || !fields.is_object()) {
        LogBad(source, "missing type or fields");
        return std::nullopt;
    }
    Record record;
    record.type = type.get<std::string>();
    for (const auto& [name, value] : fields.items()) {
        std::optional<RecordValue> decoded = DecodeValue(value);
        if (decoded) {
            record.fields.emplace(name, std::move(*decoded));
        } else if (!newer) {
            LogBad(source, "field '" + name + "' holds an unexpected value");
            return std::nullopt;
        }
    }
    return record;
}

// Gives null both when the field is missing and when it holds another kind. The pointer leads into
// the record, so it is good only while that field stays in place. The map's std::less<> allows the
// lookup by string_view without building a string.
template <class T>
const T* Find(const Record& r, std::string_view name) {
    auto it = r.fields.find(name);
    return it == r.fields.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

// Tells "none" or missing apart from a field of an unexpected kind, which the typed getters cannot
// do since they return nullopt for all three.
bool Record::IsNone(std::string_view name) const {
    auto it = fields.find(name);
    return it == fields.end() || std::holds_alternative<std::monostate>(it->second);
}

// No conversion takes place: a field holding the string "5" gives nullopt here.
std::optional<int64_t> Record::Int(std::string_view name) const {
    const int64_t* v = Find<int64_t>(*this, name);
    return v ? std::optional(*v) : std::nullopt;
}

std::optional<std::string> Record::String(std::string_view name) const {
    const std::string* v = Find<std::string>(*this, name);
    return v ? std::optional(*v) : std::nullopt;
}

std::optional<std::vector<int64_t>> Record::IntList(std::string_view name) const {
    if (const auto* v = Find<std::vector<int64_t>>(*this, name)) return *v;
    const auto* s = Find<std::vector<std::string>>(*this, name);
    // An empty list of strings is accepted as an empty list of ints; one with elements is not.
    if (s && s->empty()) return std::vector<int64_t>{};
    return std::nullopt;
}

std::optional<std::vector<std::string>> Record::StringList(std::string_view name) const {
    if (const auto* v = Find<std::vector<std::string>>(*this, name)) return *v;
    // Needed after a round trip: an empty string list is decoded as an empty int list, and without
    // this step it would read as missing.
    const auto* i = Find<std::vector<int64_t>>(*this, name);
    if (i && i->empty()) return std::vector<std::string>{};
    return std::nullopt;
}

std::vector<uint8_t> RecordFile::Encode(const Record& record) {
    json fields = json::object();
    // Copies the fields in the map's sorted order, with "none" values written out as nulls and not
    // left out.
    for (const auto& [name, value] : record.fields) fields[name] = EncodeValue(value);
    json doc = {{kFormatKey, kFormatMarker}, {kVersionKey, kVersion}, {kTypeKey, record.type}, {kFieldsKey, fields}};
    return json::to_cbor(doc);
}

std::optional<Record> RecordFile::Decode(std::span<const uint8_t> bytes, std::string_view source) {
    if (bytes.empty()) {
        LogBad(source, "empty");
        return std::nullopt;
    }
    try {
        DepthCheck depth;
        // The first pass builds no document and must run before from_cbor, which would otherwise
        // recurse as deep as the input asks. Its return value is not needed, as tooDeep carries
        // the only answer wanted here.
        json::sax_parse(bytes.begin(), bytes.end(), &depth, nlohmann::detail::input_format_t::cbor, true);
        if (depth.tooDeep) {
            LogBad(source, "nested deeper than " + std::to_string(kMaxDepth) + " levels");
            return std::nullopt;
        }
        // The non-throwing form: a damaged file must not escape as an exception.
        json doc = json::from_cbor(bytes.begin(), bytes.end(), true, false);
        // With exceptions switched off, a failed parse comes back as a discarded value. The strict
        // flag makes leftover bytes after the document count as a failure too.
        if (doc.is_discarded()) {
            LogBad(source, "damaged or truncated encoding");
            return std::nullopt;
        }
        return FromDocument(doc, source);
    } catch (const json::exception& e) {
        LogBad(source, e.what());
        return std::nullopt;
    }
}

bool RecordFile::Write(const std::string& path, const Record& record) {
    // Encoding is finished in memory before AtomicFile is called.
    return AtomicFile::Write(path, Encode(record));
}

std::optional<Record> RecordFile::Read(const std::string& path, std::string_view expectedType) {
    std::optional<std::vector<uint8_t>> bytes = AtomicFile::Read(path);
    if (!bytes) return std::nullopt;
    // The path serves as the source name in whatever Decode logs, so a failed decode needs no
    // second message here.
    std::optional<Record> record = Decode(*bytes, path);
    // An empty expectedType accepts a record of any type.
    if (record && !expectedType.empty() && record->type != expectedType) {
        LogBad(path, "holds a '" + record->type + "' record, expected '" + std::string(expectedType) + "'");
        return std::nullopt;
    }
    return record;
}

}  // namespace eng
