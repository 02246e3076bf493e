#pragma once
// Process-wide facts the game asks of the platform: where persistent data goes,
// which platform this is, and a request to quit.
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
};

}  // namespace eng
