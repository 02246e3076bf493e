/*
 * Caches assets by type and then by name, running the registered loader on a miss. Put bypasses
 * the loaders and replaces an entry of the same type and name.
 */
#include "engine/core/Asset.h"

namespace eng {

AssetDatabase& AssetDatabase::Get() {
    static AssetDatabase db;
    return db;
}

void AssetDatabase::SetRoot(std::string root) {
    root_ = std::move(root);
    cache_.clear();
}

void AssetDatabase::ClearCache() { cache_.clear(); }

void AssetDatabase::Put(std::type_index type, const std::string& name, std::shared_ptr<Asset> asset) {
    if (asset) asset->name = name;
    cache_[type][name] = std::move(asset);
}

std::shared_ptr<Asset> AssetDatabase::LoadAny(std::type_index type, const std::string& name, std::string& error) {
    // A loader may request other assets and grow cache_; unordered_map references survive a
    // rehash, so byName stays valid.
    auto& byName = cache_[type];
    if (auto it = byName.find(name); it != byName.end()) return it->second;
    auto lt = loaders_.find(type);
    if (lt == loaders_.end()) {
        error = "no loader for this kind of asset";
        return nullptr;
    }
    auto a = lt->second.load(*this, name, error);
    // A failed load is not cached, so the next request runs the loader again.
    if (!a) {
        if (error.empty()) error = "unknown " + lt->second.kind + " '" + name + "'";
        return nullptr;
    }
    a->name = name;
    byName[name] = a;
    return a;
}

}  // namespace eng
