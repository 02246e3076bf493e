/*
 * Switches the world between scenes, at once through LoadScene or at the end of a later frame
 * through LoadSceneAsync. An async request waits in pending_ while the end-of-frame hook checks
 * the file, waits for permission and lets a frame pass before calling Activate.
 */
#include "engine/content/SceneManager.h"

#include <filesystem>

#include "engine/content/Content.h"
#include "engine/core/Log.h"

namespace eng {

// The hook captures this, so the manager must outlive its use by the world.
SceneManager::SceneManager(World& world) : world_(world) {
    world_.AddPhaseHook(Phase::EndOfFrame, HookOrder::kSceneSwitch, [this] { OnEndOfFrame(); });
}

bool SceneManager::LoadScene(const std::string& name) { return Activate(name); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    pending_ = std::make_unique<Pending>();
    pending_->name = name;
    pending_->op = op;
    return op;
}

void SceneManager::OnEndOfFrame() {
    if (!pending_) return;
    Pending& p = *pending_;
    if (!p.prepared) {
        // Reading the file is quick; the held-back state is what callers wait on.
        const auto path = std::filesystem::path(AssetDatabase::Get().root()) / "scenes" / (p.name + ".json");
        if (!std::filesystem::exists(path)) {
            Log::Error("Scene '" + p.name + "' not found");
            p.op->isDone = true;
            pending_.reset();
            return;
        }
        p.prepared = true;
        p.op->progress = 0.9f;
        return;
    }
    if (!p.op->allowSceneActivation) {
        p.allowedFrame = -1;
        return;
    }
    if (p.allowedFrame < 0) {
        p.allowedFrame = world_.clock().frameCount;
        return;
    }
    // Permission first seen on frame 10 switches on frame 11 at the earliest.
    if (world_.clock().frameCount <= p.allowedFrame) return;
    // Copied out because p dies with pending_, which is cleared first so a request made during
    // Activate survives.
    auto op = p.op;
    std::string name = p.name;
    pending_.reset();
    Activate(name);
    op->progress = 1.0f;
    op->isDone = true;
}

bool SceneManager::Activate(const std::string& name) {
    lastErrors_.clear();
    std::vector<GameObject*> roots;
    const int previous = world_.currentScene();
    const int next = nextScene_++;
    // The new scene gets its own number while the old one stands, so a failed build can go back.
    world_.SetCurrentScene(next);
    if (!ContentLoader::BuildScene(world_, name, roots, lastErrors_)) {
        for (const auto& e : lastErrors_) Log::Error(e);
        for (GameObject* r : roots) world_.DestroyImmediate(r);
        world_.SetCurrentScene(previous);
        return false;
    }
    for (const auto& e : lastErrors_) Log::Error(e);
    // The old scene goes first (its handlers run), then the new one comes to life.
    if (previous != 0) world_.UnloadScene(previous);
    activeName_ = name;
    for (GameObject* r : roots)
        if (r->alive()) world_.FinishConstruction(r);
    return true;
}

}  // namespace eng
