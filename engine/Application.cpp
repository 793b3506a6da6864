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

ApplicationState& State() {
    return Context::Of<ApplicationState>();
}

}  // namespace

const ApplicationInfo& Application::Info() { return State().info; }

void Application::Configure(ApplicationInfo info) { State().info = std::move(info); }

bool Application::isMobilePlatform() {
    const auto p = platform();
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

NetworkReachability Application::internetReachability() { return State().reachability; }

void Application::set_internetReachability(NetworkReachability reachability) {
    State().reachability = reachability;
}

void Application::OpenURL(const std::string& url) {
    auto& state = State();
    state.openedURLs.push_back(url);
    if (state.info.windowed && state.opener) state.opener(url);
}

const std::vector<std::string>& Application::openedURLs() { return State().openedURLs; }

void Application::SetDesktopOpener(Delegate<void(const std::string&)> opener) {
    State().opener = std::move(opener);
}

void Application::Quit() { State().quitRequested = true; }

bool Application::quitRequested() { return State().quitRequested; }

}  // namespace engine
