#pragma once
// Scenes by name. One scene is active at a time; loading another replaces it,
// except for objects marked to survive loads. An asynchronous load reports
// progress up to 0.9 while its activation is held back; once allowed, the switch
// happens at the end of a later frame, never inside the call that allows it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace eng {

class AsyncOperation {
public:
    float progress = 0.0f;
    bool allowSceneActivation = true;
    bool isDone = false;
};

class SceneManager : public WorldSystem {
public:
    explicit SceneManager(World& world);

    static SceneManager& Of(World& world) { return world.System<SceneManager>(); }
    // The scene manager of the running world.
    static SceneManager& Current() { return World::Current()->System<SceneManager>(); }

    // Replaces the active scene now (start-up and tests). False when the scene file is unusable.
    bool LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    const std::string& activeSceneName() const { return activeName_; }
    // Content errors met by the last load (also logged).
    const std::vector<std::string>& lastErrors() const { return lastErrors_; }

private:
    void OnEndOfFrame();
    bool Activate(const std::string& name);

    World& world_;
    std::string activeName_;
    int nextScene_ = 1;
    std::vector<std::string> lastErrors_;
    struct Pending {
        std::string name;
        std::shared_ptr<AsyncOperation> op;
        bool prepared = false;
        int64_t allowedFrame = -1;
    };
    std::unique_ptr<Pending> pending_;
};

}  // namespace eng
