#pragma once
// The component registry: every component type registers its name, a factory,
// its editor-set fields (by the names content uses) and its bindable operations.
// Plain records, enums used in fields and asset kinds register here too.
//
// Registration is explicit: each component source defines one function,
//
//   void RegisterDoor(eng::Registry& r) {
//       r.Component<Door>("Door")
//           .Base<Items>()
//           .Field("speed", &Door::speed)
//           .Method("Open", &Door::Open);
//   }
//
// which its module's Register<Module>Types(Registry&) calls; a program calls
// eng::RegisterEngineTypes (and the game game::RegisterGameTypes) once at start-up.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Binding.h"
#include "engine/core/Component.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"

namespace eng {

struct TypeInfo {
    struct Field {
        std::string name;
        std::function<void(void* self, const FieldReader&)> read;
    };
    struct Method {
        std::string name;
        BindArg::Kind arg = BindArg::Kind::None;
        std::function<void(eng::Component*, const BindArg&)> call;
    };

    std::string name;
    std::type_index type = typeid(void);
    bool isComponent = false;
    std::type_index baseType = typeid(void);  // resolved lazily: registration order across files is unknown
    const TypeInfo* base() const;
    std::function<std::unique_ptr<Component>()> factory;  // null for abstract bases and records
    uint8_t hooks = 0;
    std::function<Component*(GameObject*)> findOn;  // polymorphic lookup on an object
    std::function<bool(const Component*)> isA;
    std::vector<Field> fields;
    std::vector<Method> methods;

    const Field* FindField(std::string_view n) const;
    const Method* FindMethod(std::string_view n) const;
};

struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int>> values;
};

class Registry {
public:
    static Registry& Get();

    template <class T>
    class Builder {
    public:
        Builder(Registry& r, TypeInfo& t) : reg_(r), info_(t) {}
        template <class B>
        Builder& Base() {
            info_.baseType = typeid(B);
            return *this;
        }
        template <class M>
        Builder& Field(std::string fieldName, M T::*member) {
            info_.fields.push_back({std::move(fieldName),
                                    [member](void* self, const FieldReader& r) { ReadValue(r, Self(self)->*member); }});
            return *this;
        }
        // A field that lives in a part of the component (a member object) but
        // that content sets on the component itself.
        template <class P, class M>
        Builder& Field(std::string fieldName, P T::*part, M P::*member) {
            info_.fields.push_back({std::move(fieldName), [part, member](void* self, const FieldReader& r) {
                                        ReadValue(r, (Self(self)->*part).*member);
                                    }});
            return *this;
        }
        Builder& Method(std::string n, void (T::*fn)()) {
            return Add(std::move(n), BindArg::Kind::None,
                       [fn](eng::Component* c, const BindArg&) { (static_cast<T*>(c)->*fn)(); });
        }
        Builder& Method(std::string n, void (T::*fn)(int)) {
            return Add(std::move(n), BindArg::Kind::Int,
                       [fn](eng::Component* c, const BindArg& a) { (static_cast<T*>(c)->*fn)(a.i); });
        }
        Builder& Method(std::string n, void (T::*fn)(float)) {
            return Add(std::move(n), BindArg::Kind::Float,
                       [fn](eng::Component* c, const BindArg& a) { (static_cast<T*>(c)->*fn)(a.f); });
        }
        Builder& Method(std::string n, void (T::*fn)(bool)) {
            return Add(std::move(n), BindArg::Kind::Bool,
                       [fn](eng::Component* c, const BindArg& a) { (static_cast<T*>(c)->*fn)(a.b); });
        }
        Builder& Method(std::string n, void (T::*fn)(const std::string&)) {
            return Add(std::move(n), BindArg::Kind::String,
                       [fn](eng::Component* c, const BindArg& a) { (static_cast<T*>(c)->*fn)(a.s); });
        }
        Builder& Method(std::string n, void (T::*fn)(GameObject*)) {
            return Add(std::move(n), BindArg::Kind::Object,
                       [fn](eng::Component* c, const BindArg& a) { (static_cast<T*>(c)->*fn)(a.obj.get()); });
        }

    private:
        static T* Self(void* p) {
            if constexpr (std::is_base_of_v<eng::Component, T>) return static_cast<T*>(static_cast<eng::Component*>(p));
            else return static_cast<T*>(p);
        }
        Builder& Add(std::string n, BindArg::Kind k, std::function<void(eng::Component*, const BindArg&)> f) {
            info_.methods.push_back({std::move(n), k, std::move(f)});
            return *this;
        }
        Registry& reg_;
        TypeInfo& info_;
    };

    // A component type; abstract types register without a factory.
    template <class T>
    Builder<T> Component(std::string name) {
        TypeInfo& t = Add(std::move(name), typeid(T));
        t.isComponent = true;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            t.factory = [] { return std::unique_ptr<eng::Component>(new T()); };
        t.hooks = eng::Component::HooksOf<T>();
        t.findOn = [](GameObject* g) -> eng::Component* { return g->GetComponent<T>(); };
        t.isA = [](const eng::Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
        return Builder<T>(*this, t);
    }
    template <class T>
    Builder<T> Record(std::string name) {
        return Builder<T>(*this, Add(std::move(name), typeid(T)));
    }
    template <class E>
    void Enum(std::string name, std::vector<std::pair<std::string, int>> values) {
        enums_[typeid(E)] = EnumInfo{std::move(name), std::move(values)};
    }

    // An asset kind that content refers to by name; the asset database loads it on first use.
    template <class T>
    Registry& AssetLoader(std::string kind, AssetDatabase::Loader loader) {
        AssetDatabase::RegisterLoader<T>(std::move(kind), std::move(loader));
        return *this;
    }
    // True the first time a start-up step asks, false after: registering a module twice
    // would list its fields twice.
    bool FirstTime(std::string_view step) { return done_.insert(std::string(step)).second; }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* FindByType(std::type_index type) const;
    const EnumInfo* FindEnum(std::type_index type) const;
    // The registered type of a component instance (most derived registered type).
    const TypeInfo* TypeOf(const eng::Component* c) const;
    // Creates a registered component on an object (the loader's path).
    eng::Component* Create(const TypeInfo& t, GameObject* go) const;

private:
    TypeInfo& Add(std::string name, std::type_index type);
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
    std::unordered_map<std::type_index, EnumInfo> enums_;
    std::unordered_set<std::string> done_;
};

}  // namespace eng
