#pragma once
// Process-wide facts the game asks of the platform: where persistent data goes,
// which platform this is, a request to quit, and the platform's request to pause.
#include <functional>
#include <string>

namespace eng {

enum class RuntimePlatform { Desktop, Android, IPhone };

class Application {
public:
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform p);
    static void Quit();
    static bool quitRequested();
    static void ResetQuit();

    // The player asked the platform to pause (the desktop's Escape key). The game
    // says what pausing means by subscribing; with no subscriber nothing happens.
    static int SubscribePauseRequest(std::function<void()> handler);  // returns the subscription's id
    static void UnsubscribePauseRequest(int id);
    static void RequestPause();
};

}  // namespace eng
