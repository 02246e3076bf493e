/*
 * Stores the type records that registration fills in and answers lookups by name, by C++ type or
 * by live component. Add owns each record through types_, and the name and type maps hold plain
 * pointers to it. Create builds a component with its record's factory, while Binding::Invoke turns
 * stored component and method names into a call on a target object.
 */
#include "engine/core/Registry.h"

#include "engine/core/Log.h"

namespace eng {

Registry& Registry::Get() {
    static Registry r;
    return r;
}

TypeInfo& Registry::Add(std::string name, std::type_index type) {
    // The first registration of a type wins: a second one gets the existing record back and its
    // name is ignored.
    if (auto it = byType_.find(type); it != byType_.end()) return *it->second;
    auto t = std::make_unique<TypeInfo>();
    t->name = std::move(name);
    t->type = type;
    TypeInfo* raw = t.get();
    // Records live on the heap, so growth of types_ moves only the owning pointers and the raw
    // ones in both maps stay valid.
    types_.push_back(std::move(t));
    byName_[raw->name] = raw;
    byType_[type] = raw;
    return *raw;
}

const TypeInfo* Registry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* Registry::FindByType(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

const EnumInfo* Registry::FindEnum(std::type_index type) const {
    auto it = enums_.find(type);
    return it == enums_.end() ? nullptr : &it->second;
}

const TypeInfo* Registry::TypeOf(const eng::Component* c) const {
    if (!c) return nullptr;
    if (auto it = byType_.find(typeid(*c)); it != byType_.end()) return it->second;
    // An unregistered subclass: the closest registered ancestor (longest base chain).
    const TypeInfo* best = nullptr;
    int bestDepth = -1;
    for (const auto& t : types_) {
        if (!t->isComponent || !t->isA || !t->isA(c)) continue;
        // Depth counts registered ancestors. If B names A as its base, an unregistered subclass of
        // B matches A at depth 0 and B at depth 1, so B is chosen; on a tie the earlier
        // registration stays.
        int depth = 0;
        for (const TypeInfo* b = t->base(); b; b = b->base()) ++depth;
        if (depth > bestDepth) {
            best = t.get();
            bestDepth = depth;
        }
    }
    return best;
}

eng::Component* Registry::Create(const TypeInfo& t, GameObject* go) const {
    if (!t.factory) return nullptr;
    auto c = t.factory();
    c->typeName_ = &t.name;
    return go->AddComponent(std::move(c), t.hooks);
}

const TypeInfo* TypeInfo::base() const {
    // void marks a type with no declared base. A declared base that was never registered also
    // gives null, which ends the chain walks there.
    if (baseType == typeid(void)) return nullptr;
    return Registry::Get().FindByType(baseType);
}

// Searches the type itself before its bases, so a field registered again under the same name hides
// the inherited one.
const TypeInfo::Field* TypeInfo::FindField(std::string_view n) const {
    for (const TypeInfo* t = this; t; t = t->base())
        for (const auto& f : t->fields)
            if (f.name == n) return &f;
    return nullptr;
}

const TypeInfo::Method* TypeInfo::FindMethod(std::string_view n) const {
    for (const TypeInfo* t = this; t; t = t->base())
        for (const auto& m : t->methods)
            if (m.name == n) return &m;
    return nullptr;
}

bool Binding::Invoke() const { return Invoke(arg); }

bool Binding::Invoke(const BindArg& a) const {
    GameObject* g = target.get();
    if (!g) {
        Log::Error("Binding " + component + "." + method + ": target is gone");
        return false;
    }
    const TypeInfo* t = Registry::Get().Find(component);
    if (!t || !t->findOn) {
        Log::Error("Binding: unknown component type '" + component + "'");
        return false;
    }
    const TypeInfo::Method* m = t->FindMethod(method);
    eng::Component* c = t->findOn(g);
    if (!m || !c) {
        Log::Error("Binding: '" + g->name + "' has no " + component + "." + method);
        return false;
    }
    // An operation bound on a base type may be overridden: call the most derived registration.
    if (const TypeInfo* actual = Registry::Get().TypeOf(c))
        if (const TypeInfo::Method* dm = actual->FindMethod(method)) m = dm;
    m->call(c, a);
    return true;
}

}  // namespace eng
