#pragma once

namespace ZUV::SceneManagement {

/// The optional splash video at start-up.
class SplashMovie {
public:
    /// Start-up hook before the first scene loads: plays the settings' `splash_video_path`,
    /// when set, full screen on white, without controls (it cannot be skipped), cropped to fill
    /// the screen. Its read is the first access to the settings.
    static void Play();
    /// The name `Play` is registered under as a start-up hook.
    static constexpr const char* kStartupHook = "SplashMovie.Play";
};

}  // namespace ZUV::SceneManagement
