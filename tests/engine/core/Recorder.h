/*
 * Gives lifecycle tests a readable trace: a Recorder turns each handler call into a "tag.Handler"
 * line, and several recorders can share one Journal to show their order.
 */
#pragma once
// A component that writes every lifecycle call into a shared journal.
#include <string>
#include <vector>

#include "engine/core/World.h"

struct Journal {
    std::vector<std::string> lines;
    void Add(std::string s) { lines.push_back(std::move(s)); }
    // Puts a space before each line but the first: "a.Start", "a.Update" gives "a.Start a.Update".
    std::string Join() const {
        std::string out;
        for (const auto& l : lines) out += (out.empty() ? "" : " ") + l;
        return out;
    }
};

class Recorder : public eng::Component {
public:
    Journal* journal = nullptr;
    std::string tag;
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void OnDisable() override { Log("OnDisable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* what) {
        if (journal) journal->Add(tag + "." + what);
    }
};

// The journal is set after AddComponent returns, so handlers that run inside that call are not
// recorded. The journal must outlive the component.
inline Recorder* AddRecorder(eng::GameObject* go, Journal& j, std::string tag) {
    auto* r = go->AddComponent<Recorder>();
    r->journal = &j;
    r->tag = std::move(tag);
    return r;
}
