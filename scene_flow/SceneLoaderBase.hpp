#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Delegate.hpp"
#include "foundation/Compatibility.hpp"
#include "scene_flow/ILoadable.hpp"
#include "scene_flow/ISceneOffer.hpp"
#include "ui_services/FadeType.hpp"

namespace ZUV::SceneManagement {

class TransitionHandler;

/// The framework's scene loader: every scene change of the application goes through it,
/// one at a time. It keeps the loadables the next change waits for and the scene offers asked
/// at each change. A duration below 0 means the settings' `transition_duration`. Class-level;
/// main thread only. Its parts: SceneTransitions (the changes), SceneTransitionEvents,
/// SceneOffers and SceneLoadables.
class SceneLoaderBase : public Compatibility::SceneLoaderBaseObsolete {
public:
    using ProgressHandler = engine::Delegate<void(float)>;
    using ScreenHandler = engine::Delegate<void(const std::string& screen)>;
    using Offers = std::vector<std::shared_ptr<ISceneOffer>>;

    /// The initial scene.
    static constexpr const char* zero_scene = "InitScene";
    /// The no-scene name, also the name of the empty scene of a change via empty.
    static constexpr const char* none_scene = "None";
    /// Target name under which offers are asked for a simulated change.
    static constexpr const char* transition_simulation = "Simulation-Scene";

    // Scene changes; each answers the change now in progress, or none.

    /// Standard change to `target_scene`.
    static std::shared_ptr<TransitionHandler> SwitchToScene(const std::string& target_scene, float fade_duration = -1);
    /// The obsolete overloads (a load mode, a TransitionMethod) stay callable by this name.
    using SceneLoaderBaseObsolete::SwitchToScene;
    /// Change that first unloads the current scene into an empty one.
    static std::shared_ptr<TransitionHandler> SwitchViaEmpty(const std::string& target_scene);
    /// A covered pause without a scene change; `show_ads` shows an advert, or is none.
    static std::shared_ptr<TransitionHandler> SimulateTransition(const engine::Action& on_screen_obscured,
                                                                 const engine::Action& show_ads,
                                                                 float override_duration = -1);
    /// A named covered pause that asks the scene offers, then calls `on_screen_obscured`.
    static std::shared_ptr<TransitionHandler> SimulateTransition(const std::string& name,
                                                                 const engine::Action& on_screen_obscured,
                                                                 float override_duration = -1);
    /// Makes a prepared handler the change in progress, unless one already runs.
    static std::shared_ptr<TransitionHandler> ApplyTransition(const std::shared_ptr<TransitionHandler>& handler);
    /// SwitchToScene(first_scene()).
    static void SwithToFirstScene();
    /// The change in progress, or none.
    static std::shared_ptr<TransitionHandler> GetTransitionHandler();
    /// A change is in progress.
    static bool IsLoadingLevel();
    /// Called by the handler when its change is complete: the loader forgets it.
    static void CompleteTransition();

    // Scene names.

    /// The active scene's name.
    static std::string GetCurrentSceneName();
    /// The active scene is `scene_name` (ignoring case), or the build's first scene for "None".
    static bool IsSceneActive(const std::string& scene_name);
    /// The target of the change in progress, or the current scene's name.
    static std::string GetTargetSceneName();
    /// Replaces the target of the change in progress (an error without one).
    static void SetTargetScene(const std::string& scene);
    /// The target an offer scene interrupted; empty when none.
    static std::string GetSuspendedSceneName();
    /// The scene left by the last change that was not an offer scene.
    static std::string GetPreviousSceneName();
    /// The settings' `first_scene_name`.
    static std::string first_scene();
    /// The settings' `transition_duration`.
    static float transition_duration();
    /// The fade for a new handler: the fill-amount fade when a children audience is to see an
    /// advert offer at this change (its priority is kept for the offer check), else `Standard`.
    static FadeType GetFadeType();

    // Events.

    /// Raised when a change has covered the screen.
    static void add_OnScreenObscured(const engine::Action& handler);
    static void remove_OnScreenObscured(const engine::Action& handler);
    /// Logs and raises OnScreenObscured (called by the handler in progress).
    static void ScreenObscured();
    /// Load progress 0..1 of the change in progress.
    static void add_OnLoadProgressChange(const ProgressHandler& handler);
    static void remove_OnLoadProgressChange(const ProgressHandler& handler);
    /// Raises OnLoadProgressChange; a throwing handler ends that report.
    static void ChangeLoadProgress(float percent);
    /// Raised when a named simulated transition has ended, with its name: the screen the player
    /// was shown as left. A throwing handler is logged and dropped.
    static void add_OnSimulatedScreen(const ScreenHandler& handler);
    static void remove_OnSimulatedScreen(const ScreenHandler& handler);
    /// Raises OnSimulatedScreen (called by the simulated transition).
    static void SimulatedScreenShown(const std::string& screen);

    // Loadables.

    /// Appends a loadable that is not done (duplicates are kept).
    static void AddLoadable(const std::shared_ptr<ILoadable>& loadable);
    /// Disposes and removes every listed loadable with the identifier of `loadable`.
    static void RemoveLoadable(const std::shared_ptr<ILoadable>& loadable);
    /// Disposes and removes every listed loadable with `identifier`.
    static void RemoveLoadable(const std::string& identifier);
    /// The first listed loadable of type T, or none.
    template <typename T>
    static std::shared_ptr<T> FindLoadable();
    /// A listed loadable is not done; with none pending the list is emptied.
    static bool IsResourcesAreWaiting();
    /// A routine driving the listed loadables, or none when nothing waits.
    static std::shared_ptr<engine::IEnumerator> LoadResourcesAction();

    // Offers.

    /// The registered offers, sorted by ascending priority.
    static const Offers& OffersList();
    /// Registers an offer that is not empty and not yet listed.
    static void AddOffer(const std::shared_ptr<ISceneOffer>& offer);
    static void RemoveOffer(const std::shared_ptr<ISceneOffer>& offer);
    /// Removes every offer of type T.
    template <typename T>
    static void RemoveOffers();
    /// The first offer of type T, or none.
    template <typename T>
    static std::shared_ptr<T> FindOffer();
    /// Makes the list with the automatically created offers.
    static void InitializeSceneOffers();
    /// The priority of the first advert offer that can be shown, highest first, or 0.
    static int GetOfferToShow(const std::string& current_scene, const std::string& target_scene = {});
    /// Asks the offers for a change, highest priority first. The names are copies: an offer may
    /// change the handler's target while it is asked.
    static OfferReply CheckAllOffers(std::string current_scene, std::string target_scene);
    /// Ascending priority.
    static bool SortByPriority(const std::shared_ptr<ISceneOffer>& x, const std::shared_ptr<ISceneOffer>& y);
    /// Remembers `scene` as the previous scene unless it is an offer's own scene.
    static bool TrySetPreviousSceneName(const std::string& scene);

    /// Start-up hook: in "InitScene", switches to the first scene at the end of the frame.
    static void StaticAwake();
    /// The name `StaticAwake` is registered under as a start-up hook.
    static constexpr const char* kStartupHook = "SceneLoaderBase.StaticAwake";

private:
    template <typename T, typename Base>
    static bool IsA(const Base& object) {
        return dynamic_cast<const T*>(&object) != nullptr;
    }
    static std::shared_ptr<ILoadable> FindLoadableWhere(bool (*matches)(const ILoadable&));
    /// Makes no list when there is none.
    static void RemoveOffersWhere(bool (*matches)(const ISceneOffer&));
    static std::shared_ptr<ISceneOffer> FindOfferWhere(bool (*matches)(const ISceneOffer&));
};

template <typename T>
std::shared_ptr<T> SceneLoaderBase::FindLoadable() {
    return std::dynamic_pointer_cast<T>(FindLoadableWhere(&IsA<T, ILoadable>));
}

template <typename T>
void SceneLoaderBase::RemoveOffers() {
    RemoveOffersWhere(&IsA<T, ISceneOffer>);
}

template <typename T>
std::shared_ptr<T> SceneLoaderBase::FindOffer() {
    return std::dynamic_pointer_cast<T>(FindOfferWhere(&IsA<T, ISceneOffer>));
}

}  // namespace ZUV::SceneManagement
