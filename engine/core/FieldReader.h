#pragma once
// Reading editor-set field values from content. A FieldReader is a view on one
// content value; ReadValue overloads fill a member of any supported type and
// report type mismatches through the reader (the loader names file, object and
// field in the message). References are resolved after the whole tree exists.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Binding.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace eng {

class GameObject;
class Transform;
class Component;
struct LoadContext;

class FieldReader {
public:
    FieldReader(const void* json, LoadContext* ctx, std::string path)
        : json_(json), ctx_(ctx), path_(std::move(path)) {}

    bool isNull() const;
    bool isArray() const;
    bool isObject() const;
    bool isString() const;
    bool isNumber() const;
    size_t size() const;
    FieldReader at(size_t i) const;
    bool has(const char* key) const;
    FieldReader member(const char* key) const;
    std::vector<std::string> keys() const;

    // Each returns false (and records an error) when the value has another type.
    bool Int(int& out) const;
    bool Int64(long long& out) const;
    bool Float(float& out) const;
    bool Double(double& out) const;
    bool Bool(bool& out) const;
    bool String(std::string& out) const;
    bool Floats(float* out, size_t minCount, size_t maxCount, size_t& got) const;
    bool Enum(std::type_index type, int& out) const;

    void Error(const std::string& message) const;
    const std::string& path() const { return path_; }
    LoadContext* context() const { return ctx_; }

    // Resolves a reference text ("@id", "@id/child/path", "@.", "@..") once every
    // object exists; `bind` gets the object and returns false when it lacks what
    // the field needs (with a reason).
    // `slot` is the field the binding writes to, so that a later read of the
    // same list (an instance overriding its template's) can drop it first.
    void DeferObject(std::function<bool(GameObject*, std::string& why)> bind, const void* slot = nullptr) const;
    // Drops the pending bindings into the bytes [begin, end): the list that held
    // them is about to be read again and its old elements freed.
    void ForgetDeferredIn(const void* begin, const void* end) const;
    // Keeps `old` alive until the pending bindings are resolved: the elements of
    // an overridden list of records may own lists of their own whose bindings
    // are still pending, so their storage must outlive them (harmlessly written).
    void Retire(std::shared_ptr<void> old) const;

private:
    const void* json_;
    LoadContext* ctx_;
    std::string path_;
};

// ---- values ----
void ReadValue(const FieldReader& r, int& v);
void ReadValue(const FieldReader& r, long long& v);
void ReadValue(const FieldReader& r, float& v);
void ReadValue(const FieldReader& r, double& v);
void ReadValue(const FieldReader& r, bool& v);
void ReadValue(const FieldReader& r, std::string& v);
void ReadValue(const FieldReader& r, Vector2& v);
void ReadValue(const FieldReader& r, Vector3& v);
void ReadValue(const FieldReader& r, Vector4& v);
void ReadValue(const FieldReader& r, Quaternion& v);  // Euler degrees [x,y,z] or [x,y,z,w]
void ReadValue(const FieldReader& r, Color& v);       // [r,g,b(,a)] or "#rrggbb(aa)"
void ReadValue(const FieldReader& r, Binding& v);
void ReadValue(const FieldReader& r, Ref<GameObject>& v);
void ReadValue(const FieldReader& r, Ref<Transform>& v);

// A plain record registered with Registry::Record<T>.
void ReadRecord(const FieldReader& r, std::type_index type, void* record);
// A component found on the referenced object (polymorphic).
void DeferComponentRef(const FieldReader& r, std::type_index type, std::function<void(Component*)> set,
                       const void* slot = nullptr);
// An asset by name.
std::shared_ptr<Asset> ReadAssetName(const FieldReader& r, std::type_index type, const std::string& kind);

template <class E>
requires std::is_enum_v<E>
void ReadValue(const FieldReader& r, E& v) {
    int i = 0;
    if (r.Enum(typeid(E), i)) v = static_cast<E>(i);
}

template <class T>
void ReadValue(const FieldReader& r, std::vector<T>& v);

template <class T>
requires std::is_base_of_v<Component, T>
void ReadValue(const FieldReader& r, Ref<T>& v) {
    DeferComponentRef(
        r, typeid(T), [&v](Component* c) { v = Ref<T>(static_cast<T*>(c)); }, &v);
}

template <class T>
requires std::is_base_of_v<Asset, T>
void ReadValue(const FieldReader& r, std::shared_ptr<T>& v) {
    if (r.isNull()) {
        v.reset();
        return;
    }
    v = std::dynamic_pointer_cast<T>(ReadAssetName(r, typeid(T), AssetDatabase::Get().KindName<T>()));
}

// Records: any other class type must have been registered as a record.
template <class T>
requires(std::is_class_v<T> && !std::is_base_of_v<Component, T>) void ReadValue(const FieldReader& r, T& v) {
    ReadRecord(r, typeid(T), &v);
}

template <class T>
void ReadValue(const FieldReader& r, std::vector<T>& v) {
    if (r.isNull()) {
        v.clear();
        return;
    }
    if (!r.isArray()) {
        r.Error("expected a list");
        return;
    }
    // Sized once: deferred references keep pointers into the elements. A list
    // read before (the template's, now overridden) lets go of its pending ones.
    if (!v.empty()) {
        r.ForgetDeferredIn(v.data(), v.data() + v.size());
        r.Retire(std::make_shared<std::vector<T>>(std::move(v)));
    }
    v.clear();
    v.resize(r.size());
    for (size_t i = 0; i < v.size(); ++i) ReadValue(r.at(i), v[i]);
}

}  // namespace eng
