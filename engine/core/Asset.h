#pragma once
// Named content assets (templates, sounds, sprites, materials, ...). Each kind
// registers a loader; the database loads on first request and caches by name.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace eng {

class Asset {
public:
    virtual ~Asset() = default;
    std::string name;
};

class AssetDatabase {
public:
    using Loader = std::function<std::shared_ptr<Asset>(AssetDatabase&, const std::string& name, std::string& error)>;

    static AssetDatabase& Get();

    // The content folder (holds scenes/, templates/, audio/, sprites/, ...). Clears the cache.
    void SetRoot(std::string root);
    const std::string& root() const { return root_; }

    template <class T>
    static void RegisterLoader(std::string kind, Loader loader) {
        Get().loaders_[typeid(T)] = {std::move(kind), std::move(loader)};
    }
    template <class T>
    std::shared_ptr<T> Load(const std::string& name, std::string* error = nullptr) {
        std::string err;
        auto a = LoadAny(typeid(T), name, err);
        if (error) *error = err;
        return std::dynamic_pointer_cast<T>(a);
    }
    template <class T>
    bool HasLoader() const {
        return loaders_.count(typeid(T)) > 0;
    }
    template <class T>
    std::string KindName() const {
        auto it = loaders_.find(typeid(T));
        return it == loaders_.end() ? "asset" : it->second.kind;
    }
    // Adds an asset made in code (tests, generated content).
    void Put(std::type_index type, const std::string& name, std::shared_ptr<Asset> asset);
    void ClearCache();

    std::shared_ptr<Asset> LoadAny(std::type_index type, const std::string& name, std::string& error);

private:
    struct Entry {
        std::string kind;
        Loader load;
    };
    std::string root_ = "content";
    std::unordered_map<std::type_index, Entry> loaders_;
    std::unordered_map<std::type_index, std::unordered_map<std::string, std::shared_ptr<Asset>>> cache_;
};

}  // namespace eng
