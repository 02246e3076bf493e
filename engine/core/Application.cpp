/*
 * Keeps process-wide platform facts in file-local globals behind static accessors, along with a
 * list of pause handlers that RequestPause runs in subscription order. Quit only raises a flag,
 * which stays up until ResetQuit.
 */
#include "engine/core/Application.h"

#include <atomic>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace eng {
namespace {
std::string g_dataPath = ".";
RuntimePlatform g_platform = RuntimePlatform::Desktop;
std::atomic<bool> g_quit{false};
std::vector<std::pair<int, std::function<void()>>> g_pauseHandlers;
int g_nextPauseId = 1;
}  // namespace

const std::string& Application::persistentDataPath() { return g_dataPath; }
void Application::SetPersistentDataPath(std::string path) { g_dataPath = std::move(path); }
RuntimePlatform Application::platform() { return g_platform; }
void Application::SetPlatform(RuntimePlatform p) { g_platform = p; }
void Application::Quit() {
    Log::Info("Application quit requested");
    g_quit = true;
}
bool Application::quitRequested() { return g_quit; }
void Application::ResetQuit() { g_quit = false; }

int Application::SubscribePauseRequest(std::function<void()> handler) {
    // Ids count up from 1 and are not reused after an unsubscribe: drop id 1, subscribe again, and
    // the new id is 2.
    g_pauseHandlers.emplace_back(g_nextPauseId, std::move(handler));
    return g_nextPauseId++;
}

void Application::UnsubscribePauseRequest(int id) {
    std::erase_if(g_pauseHandlers, [id](const auto& h) { return h.first == id; });
}

void Application::RequestPause() {
    // A handler may unsubscribe (pausing can hide the HUD), so call a copy.
    const auto handlers = g_pauseHandlers;
    // A handler subscribed during this loop first runs on the next request.
    for (const auto& h : handlers) h.second();
}

}  // namespace eng
