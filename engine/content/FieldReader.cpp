// Field reading from JSON content (the only place nlohmann meets the registry).
#include <climits>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/content/LoadContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

namespace eng {

using json = nlohmann::json;

namespace {
// The reader holds its JSON value as an untyped pointer, so the pointer must really refer to a
// json object that outlives the reader.
const json& J(const void* p) { return *static_cast<const json*>(p); }
// Stands in for missing elements and members. Being static, its address stays valid, so readers
// can point at it and simply report isNull.
const json& Null() {
    static const json n;
    return n;
}
std::string TypeWord(const json& j) {
    switch (j.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return "a boolean";
        case json::value_t::string: return "a string";
        case json::value_t::array: return "a list";
        case json::value_t::object: return "an object";
        // Signed, unsigned and floating-point numbers are separate types in the library and all
        // end up here.
        default: return "a number";
    }
}
// 1e39 is a finite double but beyond the largest float, so a finiteness check alone would let it
// through to the narrowing cast.
bool FitsFloat(double d) { return std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max(); }
}  // namespace

// Builds the location put before an error. File "a.json", object "Door", component "BoxCollider"
// and field "size" give "a.json: Door: BoxCollider.size"; without a component it reads "a.json:
// Door: size".
std::string LoadContext::Where(const std::string& field) const {
    std::string w = file + ": " + (objectPath.empty() ? "/" : objectPath);
    if (!component.empty()) w += ": " + component;
    if (!field.empty()) w += (component.empty() ? ": " : ".") + field;
    return w;
}

bool FieldReader::isNull() const { return J(json_).is_null(); }
bool FieldReader::isArray() const { return J(json_).is_array(); }
bool FieldReader::isObject() const { return J(json_).is_object(); }
bool FieldReader::isString() const { return J(json_).is_string(); }
bool FieldReader::isNumber() const { return J(json_).is_number(); }
// The library reports size 1 for a plain number or string, so anything but a list or an object is
// counted as 0 here.
size_t FieldReader::size() const { return J(json_).is_array() || J(json_).is_object() ? J(json_).size() : 0; }

// An index past the end gives a null reader rather than failing. Its path still names the index,
// as in "size[3]", so a later error points at the right place.
FieldReader FieldReader::at(size_t i) const {
    const json& j = J(json_);
    return FieldReader(j.is_array() && i < j.size() ? &j[i] : &Null(), ctx_, path_ + "[" + std::to_string(i) + "]");
}

bool FieldReader::has(const char* key) const { return J(json_).is_object() && J(json_).contains(key); }

// A missing key and a key set to null look the same to the caller; use has to tell them apart.
FieldReader FieldReader::member(const char* key) const {
    const json& j = J(json_);
    const json* m = &Null();
    if (j.is_object())
        if (auto it = j.find(key); it != j.end()) m = &*it;
    return FieldReader(m, ctx_, path_.empty() ? key : path_ + "." + key);
}

std::vector<std::string> FieldReader::keys() const {
    std::vector<std::string> out;
    if (J(json_).is_object())
        for (auto it = J(json_).begin(); it != J(json_).end(); ++it) out.push_back(it.key());
    return out;
}

// Without a context the message is dropped, and the caller learns of the failure only from the
// return value.
void FieldReader::Error(const std::string& message) const {
    if (ctx_) ctx_->Error(ctx_->Where(path_), message);
}

// Reads through Int64 and then narrows, so 3000000000 is reported as out of range rather than
// wrapped. On failure out keeps its value.
bool FieldReader::Int(int& out) const {
    long long v = 0;
    if (!Int64(v)) return false;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        Error("whole number " + std::to_string(v) + " is out of range");
        return false;
    }
    out = static_cast<int>(v);
    return true;
}

bool FieldReader::Int64(long long& out) const {
    const json& j = J(json_);
    // Must come before the integer test, which is also true for unsigned values: one above
    // LLONG_MAX would otherwise turn negative in the conversion.
    if (j.is_number_unsigned() && j.get<unsigned long long>() > static_cast<unsigned long long>(LLONG_MAX)) {
        Error("whole number is out of range");
        return false;
    }
    if (j.is_number_integer()) {
        out = j.get<long long>();
        return true;
    }
    // A float counts when it has no fraction: 2.0 reads as 2, while 2.5 falls through to the
    // error.
    if (j.is_number_float()) {
        double d = j.get<double>();
        // Outside this range the conversion itself would be undefined.
        if (d >= -9.2e18 && d <= 9.2e18 && d == static_cast<double>(static_cast<long long>(d))) {
            out = static_cast<long long>(d);
            return true;
        }
    }
    if (j.is_boolean()) {
        out = j.get<bool>() ? 1 : 0;
        return true;
    }
    Error("expected a whole number, got " + TypeWord(j));
    return false;
}

bool FieldReader::Float(float& out) const {
    double d = 0;
    if (!Double(d)) return false;
    if (!FitsFloat(d)) {
        Error("number " + std::to_string(d) + " is out of range");
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

bool FieldReader::Double(double& out) const {
    const json& j = J(json_);
    if (j.is_number()) {
        out = j.get<double>();
        return true;
    }
    Error("expected a number, got " + TypeWord(j));
    return false;
}

bool FieldReader::Bool(bool& out) const {
    const json& j = J(json_);
    if (j.is_boolean()) {
        out = j.get<bool>();
        return true;
    }
    // Accepts the integers 0 and 1 as well, but not 1.0, which is a floating-point value.
    if (j.is_number_integer() && (j.get<long long>() == 0 || j.get<long long>() == 1)) {
        out = j.get<long long>() == 1;
        return true;
    }
    Error("expected true or false, got " + TypeWord(j));
    return false;
}

bool FieldReader::String(std::string& out) const {
    const json& j = J(json_);
    if (j.is_string()) {
        out = j.get<std::string>();
        return true;
    }
    Error("expected a string, got " + TypeWord(j));
    return false;
}

// Fills out with between minCount and maxCount numbers, so the array needs room for maxCount.
// Elements are written as they are checked: a bad third entry leaves the first two already stored,
// and got is set only on success. Callers therefore read into a local array and copy on true.
bool FieldReader::Floats(float* out, size_t minCount, size_t maxCount, size_t& got) const {
    const json& j = J(json_);
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) {
        Error("expected a list of " + std::to_string(minCount) +
              (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers, got " + TypeWord(j));
        return false;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) {
            Error("expected numbers in the list, got " + TypeWord(j[i]));
            return false;
        }
        const double d = j[i].get<double>();
        if (!FitsFloat(d)) {
            Error("number " + std::to_string(d) + " in the list is out of range");
            return false;
        }
        out[i] = static_cast<float>(d);
    }
    got = j.size();
    return true;
}

bool FieldReader::Enum(std::type_index type, int& out) const {
    const json& j = J(json_);
    const EnumInfo* e = Registry::Get().FindEnum(type);
    // A number is taken as it stands, without a lookup among the names, so this works even for an
    // enum type that is not registered.
    if (j.is_number_integer()) return Int(out);
    if (j.is_string() && e) {
        const std::string s = j.get<std::string>();
        for (const auto& [name, value] : e->values)
            if (name == s) {
                out = value;
                return true;
            }
        Error("'" + s + "' is not a value of " + e->name);
        return false;
    }
    // Without a registered enum there are no names to offer, so the message asks for a number
    // only.
    Error(e ? "expected a name or number of " + e->name + ", got " + TypeWord(j) : "expected a whole number");
    return false;
}

// Checks only the form of the reference and queues the lookup in the context; bind runs later with
// the object found. A null value queues nothing and leaves the field as it is.
void FieldReader::DeferObject(std::function<bool(GameObject*, std::string&)> bind, const void* slot) const {
    const json& j = J(json_);
    if (j.is_null()) return;
    if (!j.is_string() || j.get<std::string>().rfind('@', 0) != 0) {
        Error("expected an object reference such as \"@id\", got " +
              (j.is_string() ? "\"" + j.get<std::string>() + "\"" : TypeWord(j)));
        return;
    }
    if (!ctx_) return;
    // Scope, current object and error location are captured now, because the context moves on to
    // other fields before the reference is resolved.
    ctx_->deferred.push_back(
        {j.get<std::string>(), ctx_->scope, ctx_->current, ctx_->Where(path_), std::move(bind), slot});
}

// Drops queued references whose slot lies in the half-open range from begin to end. Their bind
// functions hold references into that memory, so this must happen before it is freed or reused.
// Entries with a null slot are kept.
void FieldReader::ForgetDeferredIn(const void* begin, const void* end) const {
    if (!ctx_) return;
    const auto* lo = static_cast<const char*>(begin);
    const auto* hi = static_cast<const char*>(end);
    std::erase_if(ctx_->deferred, [lo, hi](const LoadContext::Deferred& d) {
        const auto* at = static_cast<const char*>(d.slot);
        return at && at >= lo && at < hi;
    });
}

// Hands ownership to the context, so the old object lives on at least as long as the context's
// retired list holds it.
void FieldReader::Retire(std::shared_ptr<void> old) const {
    if (ctx_) ctx_->retired.push_back(std::move(old));
}

// ---- value readers ----

void ReadValue(const FieldReader& r, int& v) { r.Int(v); }
// These simple readers ignore the result because a failed read has already reported itself and
// left v unchanged, so a default set in code survives bad content.
void ReadValue(const FieldReader& r, long long& v) { r.Int64(v); }
void ReadValue(const FieldReader& r, float& v) { r.Float(v); }
void ReadValue(const FieldReader& r, double& v) { r.Double(v); }
void ReadValue(const FieldReader& r, bool& v) { r.Bool(v); }
void ReadValue(const FieldReader& r, std::string& v) { r.String(v); }

void ReadValue(const FieldReader& r, Vector2& v) {
    float f[2];
    size_t n;
    if (r.Floats(f, 2, 2, n)) v = {f[0], f[1]};
}
// Two numbers are enough: [3, 4] becomes (3, 4, 0).
void ReadValue(const FieldReader& r, Vector3& v) {
    float f[3];
    size_t n;
    if (r.Floats(f, 2, 3, n)) v = {f[0], f[1], n > 2 ? f[2] : 0.0f};
}
void ReadValue(const FieldReader& r, Vector4& v) {
    float f[4];
    size_t n;
    if (r.Floats(f, 4, 4, n)) v = {f[0], f[1], f[2], f[3]};
}
// Three numbers are Euler angles and four are the quaternion's components in list order. The
// latter are normalized, so hand-written values need not have unit length.
void ReadValue(const FieldReader& r, Quaternion& v) {
    float f[4];
    size_t n;
    if (!r.Floats(f, 3, 4, n)) return;
    v = n == 3 ? Quaternion::Euler(f[0], f[1], f[2]) : Quaternion{f[0], f[1], f[2], f[3]}.normalized();
}

// Takes "#rrggbb", "#rrggbbaa" or a list of three or four floats, which are used as written and
// not divided by 255. Alpha is 1 when left out.
void ReadValue(const FieldReader& r, Color& v) {
    if (r.isString()) {
        std::string s;
        r.String(s);
        if (s.size() == 7 || s.size() == 9) {
            if (s[0] == '#') {
                try {
                    unsigned long x = std::stoul(s.substr(1), nullptr, 16);
                    // Appends an opaque alpha so both lengths share one layout: ff8800 becomes
                    // ff8800ff, giving red 1, green 136 / 255 (about 0.533), blue 0 and alpha 1.
                    if (s.size() == 7) x = (x << 8) | 0xff;
                    v = {float((x >> 24) & 0xff) / 255.0f, float((x >> 16) & 0xff) / 255.0f,
                         float((x >> 8) & 0xff) / 255.0f, float(x & 0xff) / 255.0f};
                    return;
                } catch (...) {}
            }
        }
        r.Error("expected a colour such as \"#ff8800\" or [r, g, b, a], got \"" + s + "\"");
        return;
    }
    float f[4];
    size_t n;
    if (r.Floats(f, 3, 4, n)) v = {f[0], f[1], f[2], n > 3 ? f[3] : 1.0f};
}

// The queued function writes through a reference to v, so v must stay at its address until
// references resolve, or be withdrawn with ForgetDeferredIn. Its address is passed as the slot for
// that purpose.
void ReadValue(const FieldReader& r, Ref<GameObject>& v) {
    r.DeferObject(
        [&v](GameObject* g, std::string&) {
            v = g;
            return true;
        },
        &v);
}

void ReadValue(const FieldReader& r, Ref<Transform>& v) {
    r.DeferObject(
        [&v](GameObject* g, std::string&) {
            v = g->transform();
            return true;
        },
        &v);
}

// Queues a reference to an object and, once it is found, passes its component of the given type to
// set. If there is none, set is not called and why says what was lacking.
void DeferComponentRef(const FieldReader& r, std::type_index type, std::function<void(Component*)> set,
                       const void* slot) {
    r.DeferObject(
        [type, set](GameObject* g, std::string& why) {
            const TypeInfo* t = Registry::Get().FindByType(type);
            Component* found = nullptr;
            // The type's own finder is preferred. The fallback compares exact dynamic types, so a
            // component of a derived class does not match there.
            if (t && t->findOn) {
                found = t->findOn(g);
            } else {
                for (const auto& c : g->components()) {
                    const Component& component = *c;
                    if (std::type_index(typeid(component)) == type) {
                        found = c.get();
                        break;
                    }
                }
            }
            if (!found) {
                why = "has no " + (t ? t->name : std::string("component of the field's type"));
                return false;
            }
            set(found);
            return true;
        },
        slot);
}

// Returns null both for an empty name, which is accepted silently as no asset, and for a failed
// load, which is reported.
std::shared_ptr<Asset> ReadAssetName(const FieldReader& r, std::type_index type, const std::string& kind) {
    std::string name;
    if (!r.String(name)) return nullptr;
    if (name.empty()) return nullptr;
    std::string err;
    auto a = AssetDatabase::Get().LoadAny(type, name, err);
    // The loader's own message is more precise when there is one; the generic text covers a name
    // it gave no reason for.
    if (!a) r.Error(err.empty() ? "unknown " + kind + " '" + name + "'" : err);
    return a;
}

// Fills a registered type's fields from a JSON object. The record pointer must refer to an object
// of exactly that type, since the field readers receive it untyped. Fields absent from the JSON
// keep their values.
void ReadRecord(const FieldReader& r, std::type_index type, void* record) {
    const TypeInfo* t = Registry::Get().FindByType(type);
    if (!t) {
        r.Error("this kind of value cannot be set from content");
        return;
    }
    if (!r.isObject()) {
        r.Error("expected an object with the fields of " + t->name);
        return;
    }
    for (const std::string& key : r.keys()) {
        const TypeInfo::Field* f = t->FindField(key);
        if (!f) {
            r.Error(t->name + " has no field '" + key + "'");
            // One unknown key is reported without stopping the rest, so a single load can show
            // several mistakes.
            continue;
        }
        f->read(record, r.member(key.c_str()));
    }
}

// Reads target, component and method first, because the registered method decides what kind of
// argument to read. The lookups run at once, while the target object is resolved later.
void ReadValue(const FieldReader& r, Binding& b) {
    if (!r.isObject()) {
        r.Error("expected a binding {\"target\": \"@id\", \"component\": ..., \"method\": ...}");
        return;
    }
    for (const std::string& key : r.keys())
        if (key != "target" && key != "component" && key != "method" && key != "arg")
            r.Error("a binding has no field '" + key + "'");
    ReadValue(r.member("target"), b.target);
    r.member("component").String(b.component);
    r.member("method").String(b.method);
    const TypeInfo* t = Registry::Get().Find(b.component);
    if (!t) {
        r.Error("unknown component type '" + b.component + "'");
        return;
    }
    const TypeInfo::Method* m = t->FindMethod(b.method);
    if (!m) {
        r.Error(b.component + " has no bindable operation '" + b.method + "'");
        return;
    }
    // The kind comes from the method's registration, never from the JSON, so an argument of
    // another type is an error unless that kind's reader converts it.
    b.arg.kind = m->arg;
    FieldReader a = r.member("arg");
    switch (m->arg) {
        case BindArg::Kind::None: break;
        case BindArg::Kind::Int:
            // An omitted argument is allowed and leaves the value already in the binding; the same
            // holds for the kinds below.
            if (!a.isNull()) a.Int(b.arg.i);
            break;
        case BindArg::Kind::Float:
            if (!a.isNull()) a.Float(b.arg.f);
            break;
        case BindArg::Kind::Bool:
            if (!a.isNull()) a.Bool(b.arg.b);
            break;
        case BindArg::Kind::String:
            if (!a.isNull()) a.String(b.arg.s);
            break;
        // Needs no null test of its own, since DeferObject ignores a null value.
        case BindArg::Kind::Object: ReadValue(a, b.arg.obj); break;
    }
    // The target must carry the component: checked once references resolve.
    std::string comp = b.component;
    // A second queued lookup of the same target, used only as a check: it stores nothing and fails
    // when the object lacks the component. It keeps t as a pointer, so the registry entry must
    // stay in place until then.
    r.member("target").DeferObject([t, comp](GameObject* g, std::string& why) {
        if (t->findOn && t->findOn(g)) return true;
        why = "has no " + comp + " for the binding";
        return false;
    });
}

}  // namespace eng
