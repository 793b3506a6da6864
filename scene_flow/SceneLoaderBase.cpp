#include "scene_flow/SceneLoaderBase.hpp"

#include <algorithm>
#include <optional>

#include "ads_interop/AdsInterop.hpp"
#include "engine/Context.hpp"
#include "engine/EnumTable.hpp"
#include "engine/Scene.hpp"
#include "engine/TypeName.hpp"
#include "foundation/events/SafeEvent.hpp"
#include "foundation/scheduling/CoroutineHandler.hpp"
#include "foundation/settings/AwakeStatic.hpp"
#include "foundation/settings/ZUVSettings.hpp"
#include "scene_flow/InitializeSceneOfferAttribute.hpp"
#include "scene_flow/LoadResources.hpp"
#include "scene_flow/SceneLoaderLog.hpp"
#include "scene_flow/SimulationTransitionHandler.hpp"
#include "scene_flow/SimulationTransitionOffersHandler.hpp"
#include "scene_flow/TransitionHandlerMain.hpp"
#include "scene_flow/TransitionViaEmpty.hpp"

namespace ZUV::SceneManagement {

using namespace SceneLoaderLog;

namespace {

using ADS::AdsInterop;

// The offer's own scene; one that cannot tell it is logged and has none, so that the change
// it is asked in still goes on.
std::string OfferSceneOf(const ISceneOffer& offer) {
    try {
        return offer.OfferScene();
    } catch (...) {
        Failure("offer");
        return "";
    }
}

std::string Describe(const ISceneOffer& offer) {
    return engine::ShortTypeName(typeid(offer)) + ":" + OfferSceneOf(offer);
}

std::string Describe(const TransitionHandler& handler) {
    return engine::ShortTypeName(typeid(handler)) + ": " + handler.target_scene;
}

}  // namespace

struct SceneLoaderBase::State {
    std::vector<std::shared_ptr<ILoadable>> loaddable_list;
    std::optional<Offers> offers_list;
    /// Priority of the advert offer chosen when the fade type was decided.
    int priority = 0;
    SafeEvent<void()> screenObscured;
    SafeEvent<void(const std::string&)> simulatedScreen;
    std::vector<ProgressHandler> OnLoadProgressChange;
    std::string suspended_scene;
    std::string previous_scene = none_scene;
    std::shared_ptr<TransitionHandler> transition_handler;
};

SceneLoaderBase::State& SceneLoaderBase::state() {
    return engine::Context::Of<State>();
}

// Scene changes.

std::shared_ptr<TransitionHandler> SceneLoaderBase::SwitchToScene(const std::string& target_scene,
                                                                  float fade_duration) {
    const FadeType fade = GetFadeType();
    return ApplyTransition(std::make_shared<TransitionHandlerMain>(target_scene, fade_duration, fade));
}

std::shared_ptr<TransitionHandler> SceneLoaderBase::SwitchToScene(const std::string& target_scene, float fade_duration,
                                                                  engine::LoadSceneMode) {
    return SwitchToScene(target_scene, fade_duration);
}

std::shared_ptr<TransitionHandler> SceneLoaderBase::SwitchToScene(const std::string& target_scene,
                                                                  TransitionMethod transition_type, float fade_duration,
                                                                  engine::LoadSceneMode) {
    if (transition_type == TransitionMethod::Default) transition_type = ZUVSettings::settings().transition_method;
    return SwitchToScene(target_scene, transition_type == TransitionMethod::None ? 0.0f : fade_duration);
}

std::shared_ptr<TransitionHandler> SceneLoaderBase::SwitchViaEmpty(const std::string& target_scene) {
    const FadeType fade = GetFadeType();
    return ApplyTransition(std::make_shared<TransitionViaEmpty>(target_scene, fade));
}

std::shared_ptr<TransitionHandler> SceneLoaderBase::SimulateTransition(const engine::Action& on_screen_obscured,
                                                                       const engine::Action& show_ads,
                                                                       float override_duration) {
    const FadeType fade = show_ads && AdsInterop::isChildrenAudience() ? FadeType::FillAmount : FadeType::Standard;
    return ApplyTransition(
        std::make_shared<SimulationTransitionHandler>(on_screen_obscured, show_ads, override_duration, fade));
}

std::shared_ptr<TransitionHandler> SceneLoaderBase::SimulateTransition(const std::string& name,
                                                                       const engine::Action& on_screen_obscured,
                                                                       float override_duration) {
    const FadeType fade = GetFadeType();
    return ApplyTransition(
        std::make_shared<SimulationTransitionOffersHandler>(name, on_screen_obscured, override_duration, fade));
}

std::shared_ptr<TransitionHandler> SceneLoaderBase::ApplyTransition(const std::shared_ptr<TransitionHandler>& handler) {
    State& s = state();
    if (s.transition_handler) {
        Error("There is still a transition to the scene, so the next transition is impossible!");
        return s.transition_handler;
    }
    if (handler && handler->IsValid()) {
        s.transition_handler = handler;
        Log("Apply " + Describe(*handler));
    }
    return s.transition_handler;
}

void SceneLoaderBase::SwithToFirstScene() { SwitchToScene(first_scene()); }

std::shared_ptr<TransitionHandler> SceneLoaderBase::GetTransitionHandler() { return state().transition_handler; }

bool SceneLoaderBase::IsLoadingLevel() { return state().transition_handler != nullptr; }

void SceneLoaderBase::CompleteTransition() {
    State& s = state();
    if (!s.transition_handler) return;
    Log("Complete " + Describe(*s.transition_handler));
    s.transition_handler = nullptr;
}

FadeType SceneLoaderBase::GetFadeType() {
    // Chosen afresh for every change: an earlier change's choice must not let its advert through.
    state().priority = AdsInterop::isChildrenAudience() ? GetOfferToShow(GetCurrentSceneName()) : 0;
    return state().priority < 0 ? FadeType::FillAmount : FadeType::Standard;
}

// Scene names.

std::string SceneLoaderBase::GetCurrentSceneName() { return engine::SceneManager::GetActiveScene().name(); }

bool SceneLoaderBase::IsSceneActive(const std::string& scene_name) {
    const engine::Scene active = engine::SceneManager::GetActiveScene();
    if (engine::detail::EqualsIgnoreCase(active.name(), scene_name)) return true;
    return active.buildIndex() == 0 && engine::detail::EqualsIgnoreCase(scene_name, none_scene);
}

std::string SceneLoaderBase::GetTargetSceneName() {
    const auto& handler = state().transition_handler;
    return handler ? handler->target_scene : GetCurrentSceneName();
}

void SceneLoaderBase::SetTargetScene(const std::string& scene) {
    if (!state().transition_handler) {
        Error("You can set the target scene only when switching the scene transition.");
        return;
    }
    state().transition_handler->target_scene = scene;
}

std::string SceneLoaderBase::GetSuspendedSceneName() { return state().suspended_scene; }
std::string SceneLoaderBase::GetPreviousSceneName() { return state().previous_scene; }
std::string SceneLoaderBase::first_scene() { return ZUVSettings::settings().first_scene_name; }
float SceneLoaderBase::transition_duration() { return ZUVSettings::settings().transition_duration; }

// Events.

void SceneLoaderBase::add_OnScreenObscured(const engine::Action& handler) { state().screenObscured += handler; }
void SceneLoaderBase::remove_OnScreenObscured(const engine::Action& handler) { state().screenObscured -= handler; }

void SceneLoaderBase::ScreenObscured() {
    Log("Call Screen Obscured event");
    state().screenObscured.Invoke();
}

void SceneLoaderBase::add_OnSimulatedScreen(const ScreenHandler& handler) { state().simulatedScreen += handler; }
void SceneLoaderBase::remove_OnSimulatedScreen(const ScreenHandler& handler) { state().simulatedScreen -= handler; }
void SceneLoaderBase::SimulatedScreenShown(const std::string& screen) { state().simulatedScreen.Invoke(screen); }

void SceneLoaderBase::add_OnLoadProgressChange(const ProgressHandler& handler) {
    if (handler) state().OnLoadProgressChange.push_back(handler);
}

void SceneLoaderBase::remove_OnLoadProgressChange(const ProgressHandler& handler) {
    auto& handlers = state().OnLoadProgressChange;
    if (auto it = std::find(handlers.begin(), handlers.end(), handler); it != handlers.end()) handlers.erase(it);
}

void SceneLoaderBase::ChangeLoadProgress(float percent) {
    if (state().OnLoadProgressChange.empty()) return;
    // A copy, so that handlers may unsubscribe while being told.
    const auto handlers = state().OnLoadProgressChange;
    try {
        for (const auto& handler : handlers) handler(percent);
    } catch (...) {
        Failure("OnLoadProgressChange");
    }
}

// Loadables.

std::vector<std::shared_ptr<ILoadable>>& SceneLoaderBase::loadables() { return state().loaddable_list; }

void SceneLoaderBase::AddLoadable(const std::shared_ptr<ILoadable>& loadable) {
    if (loadable && !loadable->isDone()) loadables().push_back(loadable);
}

void SceneLoaderBase::RemoveLoadable(const std::shared_ptr<ILoadable>& loadable) {
    if (loadable && !loadable->isDone()) RemoveLoadable(loadable->identifier());
}

void SceneLoaderBase::RemoveLoadable(const std::string& identifier) {
    if (identifier.empty()) return;
    // Taken out of the list first, so that a Dispose may use the list.
    auto& list = loadables();
    const auto matches = [&](const auto& loadable) { return loadable->identifier() == identifier; };
    std::vector<std::shared_ptr<ILoadable>> removed;
    std::copy_if(list.begin(), list.end(), std::back_inserter(removed), matches);
    std::erase_if(list, matches);
    for (const auto& loadable : removed) {
        try {
            loadable->Dispose();
        } catch (...) {
            Failure("Loadable");
        }
    }
}

bool SceneLoaderBase::IsResourcesAreWaiting() {
    auto& list = loadables();
    if (std::any_of(list.begin(), list.end(), [](const auto& loadable) { return !loadable->isDone(); })) return true;
    list.clear();
    return false;
}

std::shared_ptr<engine::IEnumerator> SceneLoaderBase::LoadResourcesAction() {
    if (IsResourcesAreWaiting()) return std::make_shared<LoadResources>();
    Log("Not found waiting respurces for target scene");
    return nullptr;
}

// Offers.

bool SceneLoaderBase::offersCreated() { return state().offers_list.has_value(); }

SceneLoaderBase::Offers& SceneLoaderBase::offers() {
    if (!offersCreated()) InitializeSceneOffers();
    return *state().offers_list;
}

const SceneLoaderBase::Offers& SceneLoaderBase::OffersList() {
    Offers& list = offers();
    std::stable_sort(list.begin(), list.end(), &SortByPriority);
    return list;
}

void SceneLoaderBase::InitializeSceneOffers() {
    Offers& list = state().offers_list.emplace();
    list.reserve(4);
    for (const auto& marked : InitializeSceneOfferAttribute::Types()) {
        try {
            auto offer = marked.create();
            if (!offer->IsEmpty()) list.push_back(std::move(offer));
        } catch (...) {
            Failure("create offer");
        }
    }
    std::stable_sort(list.begin(), list.end(), &SortByPriority);
    Log("Initialize Scene Offers count: " + std::to_string(list.size()));
}

void SceneLoaderBase::AddOffer(const std::shared_ptr<ISceneOffer>& offer) {
    if (!offer || offer->IsEmpty()) return;
    Offers& list = offers();
    if (std::find(list.begin(), list.end(), offer) != list.end()) return;
    list.push_back(offer);
    std::stable_sort(list.begin(), list.end(), &SortByPriority);
    Log("Add Scene Offer: " + Describe(*offer));
}

void SceneLoaderBase::RemoveOffer(const std::shared_ptr<ISceneOffer>& offer) {
    if (!offer || !offersCreated()) return;
    Offers& list = *state().offers_list;
    if (auto it = std::find(list.begin(), list.end(), offer); it != list.end())
        RemoveOfferAt(static_cast<std::size_t>(it - list.begin()), "Remove Scene Offer: ");
}

void SceneLoaderBase::RemoveOfferAt(std::size_t index, std::string_view message) {
    LogOffer(index, message);
    Offers& list = *state().offers_list;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

void SceneLoaderBase::LogOffer(std::size_t index, std::string_view message) {
    Log(std::string(message) + Describe(*(*state().offers_list)[index]));
}

bool SceneLoaderBase::SortByPriority(const std::shared_ptr<ISceneOffer>& x, const std::shared_ptr<ISceneOffer>& y) {
    return x->priority() < y->priority();
}

int SceneLoaderBase::GetOfferToShow(const std::string& current_scene, const std::string& target_scene) {
    Offers& list = offers();
    if (list.empty()) Log("Check Scene Offers skipped, offers not found");
    for (std::size_t i = list.size(); i-- > 0;) {
        if (i >= list.size()) continue;
        const auto offer = list[i];
        try {
            if (!offer->IsValid()) {
                RemoveOfferAt(i, "Check Scene Offers removed invalid: ");
            } else if (offer->type() && offer->CanBeShown(current_scene, target_scene)) {
                return offer->priority();
            }
        } catch (...) {
            Failure("offer");
        }
    }
    Log("All Offers are checked and skipped");
    return 0;
}

bool SceneLoaderBase::IsAsked(ISceneOffer& offer, const std::string& current_scene, const std::string& target_scene) {
    if (!offer.type()) return true;
    if (!AdsInterop::isChildrenAudience() && offer.CanBeShown(current_scene, target_scene)) return true;
    // A children audience sees only the advert offer chosen with the fade type.
    return offer.priority() == state().priority;
}

OfferReply SceneLoaderBase::CheckAllOffers(std::string current_scene, std::string target_scene) {
    State& s = state();
    Offers& list = offers();
    if (list.empty()) Log("Check Scene Offers skipped, offers not found");
    else Log("Check Scene Offers found: " + std::to_string(list.size()));
    // Highest priority first; an offer may change the list while it is asked.
    for (std::size_t i = list.size(); i-- > 0;) {
        if (i >= list.size()) continue;
        const auto offer = list[i];
        OfferReply reply = OfferReply::Skipped;
        try {
            if (!offer->IsValid()) {
                RemoveOfferAt(i, "Check Scene Offers removed invalid: ");
                continue;
            }
            if (!IsAsked(*offer, current_scene, target_scene)) continue;
            reply = offer->TryShow(current_scene, target_scene);
        } catch (...) {
            Failure("offer");
            continue;
        }
        if (reply == OfferReply::ShownNoAds) {
            Log("Scene Offer redirect to " + GetTargetSceneName() + ": " + Describe(*offer));
            s.suspended_scene = target_scene;
            TrySetPreviousSceneName(current_scene);
            return reply;
        }
        if (reply == OfferReply::ShowWithAds) {
            s.suspended_scene.clear();
            Log("Scene Offer Shown with Ads: " + Describe(*offer));
            TrySetPreviousSceneName(current_scene);
            return reply;
        }
    }
    s.suspended_scene.clear();
    TrySetPreviousSceneName(current_scene);
    Log("All Offers are checked and skipped");
    return OfferReply::Skipped;
}

bool SceneLoaderBase::TrySetPreviousSceneName(const std::string& scene) {
    const Offers& list = offers();
    if (std::any_of(list.begin(), list.end(), [&](const auto& offer) {
            const std::string own = OfferSceneOf(*offer);
            return !own.empty() && own == scene;
        }))
        return false;
    state().previous_scene = scene;
    return true;
}

// Start-up.

void SceneLoaderBase::StaticAwake() {
    AwakeStatic::Done(typeid(SceneLoaderBase));
    if (GetCurrentSceneName() == zero_scene)
        CoroutineHandler::Start(engine::WaitForEndOfFrame{}, &SwithToFirstScene, false, false);
}

}  // namespace ZUV::SceneManagement
