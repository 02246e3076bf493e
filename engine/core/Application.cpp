#include "engine/core/Application.h"

#include <atomic>

#include "engine/core/Log.h"

namespace eng {
namespace {
std::string g_dataPath = ".";
RuntimePlatform g_platform = RuntimePlatform::Desktop;
std::atomic<bool> g_quit{false};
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

}  // namespace eng
