#pragma once
// State of one content build: where we are (for messages), the id scopes and the
// references waiting for the whole tree to exist. Internal to the loader.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class GameObject;
class World;

struct LoadScope {
    std::unordered_map<std::string, GameObject*> ids;
};

struct LoadContext {
    World* world = nullptr;
    std::vector<std::string>* errors = nullptr;
    std::string file;
    std::string objectPath;
    std::string component;
    LoadScope* scope = nullptr;
    GameObject* current = nullptr;
    int depth = 0;        // templates placed inside templates
    int objectDepth = 0;  // objects inside objects, across templates

    struct Deferred {
        std::string ref;
        LoadScope* scope;
        GameObject* from;
        std::string where;
        std::function<bool(GameObject*, std::string&)> bind;
        const void* slot = nullptr;  // the field written, when known
    };
    std::vector<Deferred> deferred;
    std::vector<std::unique_ptr<LoadScope>> scopes;
    std::vector<std::shared_ptr<void>> retired;  // overridden lists, kept until the bindings are resolved

    std::string Where(const std::string& field) const;
    void Error(const std::string& where, const std::string& message) { errors->push_back(where + ": " + message); }
    LoadScope* NewScope() {
        scopes.push_back(std::make_unique<LoadScope>());
        return scopes.back().get();
    }
};

}  // namespace eng
