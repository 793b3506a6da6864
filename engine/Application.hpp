#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Delegate.hpp"
#include "engine/EnumTable.hpp"

namespace engine {

ENGINE_ENUM(RuntimePlatform, std::int32_t, OSXEditor = 0, OSXPlayer = 1, WindowsPlayer = 2,
            WindowsEditor = 7, IPhonePlayer = 8, Android = 11, LinuxPlayer = 13, LinuxEditor = 16,
            WebGLPlayer = 17)

ENGINE_ENUM(NetworkReachability, std::int32_t, NotReachable = 0, ReachableViaCarrierDataNetwork = 1,
            ReachableViaLocalAreaNetwork = 2)

/// Facts about the running application. Tests and the app set them; the rest reads them.
struct ApplicationInfo {
    std::string identifier = "com.zuv.cardriving";
    std::string productName = "ZUV Car Driving";
    std::string version = "1.0.0";
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    bool isDebugBuild = false;
    bool windowed = false;  ///< only a windowed run hands addresses to the desktop's opener
    std::filesystem::path persistentDataPath;
    std::filesystem::path temporaryCachePath;
    std::filesystem::path streamingAssetsPath;  ///< read-only files shipped with the application
};

/// The application: identity, folders, external addresses and quitting.
class Application {
public:
    /// The engine's name and version, as the developer menu shows them.
    static constexpr const char* kEngineName = "ZUV Engine";
    static constexpr const char* kEngineVersion = "0.1.0";

    static const ApplicationInfo& Info();
    static void Configure(ApplicationInfo info);

    static const std::string& identifier() { return Info().identifier; }
    static const std::string& version() { return Info().version; }
    static RuntimePlatform platform() { return Info().platform; }
    static bool isMobilePlatform();
    static bool isEditor() { return false; }
    static bool isDebugBuild() { return Info().isDebugBuild; }
    static std::string persistentDataPath() { return Info().persistentDataPath.string(); }
    static std::string temporaryCachePath() { return Info().temporaryCachePath.string(); }
    static std::string streamingAssetsPath() { return Info().streamingAssetsPath.string(); }

    static NetworkReachability internetReachability();
    static void set_internetReachability(NetworkReachability reachability);

    /// Records the address; a windowed run also hands it to the desktop opener.
    static void OpenURL(const std::string& url);
    /// Every address opened so far, oldest first.
    static const std::vector<std::string>& openedURLs();
    /// The desktop's opener used by windowed runs (set by the platform layer).
    static void SetDesktopOpener(Delegate<void(const std::string&)> opener);

    /// Asks the frame loop to stop after the current frame (quit hooks run then).
    static void Quit();
    static bool quitRequested();
};

}  // namespace engine
