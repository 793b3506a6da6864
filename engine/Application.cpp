/*
 * Holds the application's facts, network state, opened addresses and quit request in one state
 * object fetched from the engine's Context, which the static methods read and change.
 */
#include "engine/Application.hpp"

#include "engine/Context.hpp"

namespace engine {
namespace {

struct ApplicationState {
    ApplicationInfo info;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::vector<std::string> openedURLs;
    Delegate<void(const std::string&)> opener;
    bool quitRequested = false;
};

ApplicationState& CurrentApplication() {
    return Context::Of<ApplicationState>();
}

}  // namespace

const ApplicationInfo& Application::Info() { return CurrentApplication().info; }

// Replaces the whole record, so a field the caller leaves out returns to its default;
// reachability, addresses and the opener stay.
void Application::Configure(ApplicationInfo info) { CurrentApplication().info = std::move(info); }

// Decided by the configured platform value, not by the build target.
bool Application::isMobilePlatform() {
    const auto p = platform();
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

NetworkReachability Application::internetReachability() { return CurrentApplication().reachability; }

void Application::set_internetReachability(NetworkReachability reachability) {
    CurrentApplication().reachability = reachability;
}

void Application::OpenURL(const std::string& url) {
    auto& state = CurrentApplication();
    state.openedURLs.push_back(url);
    // The address is already recorded here, so a run without a window or an opener still lists it.
    if (state.info.windowed && state.opener) state.opener(url);
}

const std::vector<std::string>& Application::openedURLs() { return CurrentApplication().openedURLs; }

void Application::SetDesktopOpener(Delegate<void(const std::string&)> opener) {
    CurrentApplication().opener = std::move(opener);
}

// Only raises a flag; the caller carries on, and nothing here lowers it again.
void Application::Quit() { CurrentApplication().quitRequested = true; }

bool Application::quitRequested() { return CurrentApplication().quitRequested; }

}  // namespace engine
