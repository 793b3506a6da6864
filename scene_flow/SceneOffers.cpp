/*
 * Keeps the list of offers that may step in at a scene change and decides which one does. The list
 * is built on first need, sorted by ascending priority and walked from the back, so the highest
 * priority is asked first. ChooseAdvertOffer runs while a change picks its fade and stores a
 * priority; CheckAllOffers later compares advert offers with that stored number, so the two belong
 * in that order. CheckAllOffers also records the previous and the suspended scene names, in the
 * same state object as the list.
 */
#include "scene_flow/SceneOffers.hpp"

#include <algorithm>
#include <optional>

#include "ads_interop/AdsInterop.hpp"
#include "engine/Context.hpp"
#include "engine/TypeName.hpp"
#include "scene_flow/InitializeSceneOfferAttribute.hpp"
#include "scene_flow/SceneLoaderLog.hpp"
#include "scene_flow/SceneTransitions.hpp"

namespace ZUV::SceneManagement {

using namespace SceneLoaderLog;

namespace {

using ADS::AdsInterop;

struct SceneOffersState {
    // No value means the list was not built yet, which differs from a built list without offers;
    // the removing methods test this so that they do not build one.
    std::optional<SceneOffers::Offers> offers_list;
    /// Priority of the advert offer chosen when the fade type was decided.
    int priority = 0;
    // The target of a change that an offer redirected; empty when the last check redirected
    // nothing.
    std::string suspended_scene;
    std::string previous_scene = SceneLoaderBase::none_scene;
};

SceneOffersState& sceneOffersState() { return engine::Context::Of<SceneOffersState>(); }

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

}  // namespace

bool SceneOffers::offersCreated() { return sceneOffersState().offers_list.has_value(); }

SceneOffers::Offers& SceneOffers::offers() {
    if (!offersCreated()) InitializeSceneOffers();
    return *sceneOffersState().offers_list;
}

const SceneOffers::Offers& SceneOffers::OffersList() {
    // Sorts again at each call, so a priority that has changed since the offer was added counts
    // here; the checks rely on the order left by the last sort.
    Offers& list = offers();
    std::stable_sort(list.begin(), list.end(), &SortByPriority);
    return list;
}

void SceneOffers::InitializeSceneOffers() {
    // `emplace` discards an existing list, so calling this again drops the offers added by hand.
    // The list also exists before the creators run, so a creator that reaches `offers()` gets this
    // one instead of starting a second initialization.
    Offers& list = sceneOffersState().offers_list.emplace();
    list.reserve(4);
    for (const auto& marked : InitializeSceneOfferAttribute::Types()) {
        // A creator or an `IsEmpty` that throws costs only its own offer; the loop goes on with
        // the next type.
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

void SceneOffers::AddOffer(const std::shared_ptr<ISceneOffer>& offer) {
    if (!offer || offer->IsEmpty()) return;
    Offers& list = offers();
    // Compares pointers, so the same object is listed once, while two objects of one type may both
    // be listed.
    if (std::find(list.begin(), list.end(), offer) != list.end()) return;
    list.push_back(offer);
    // Equal priorities keep the order they were added in, and as the checks walk from the back,
    // the newest is asked first: adding a 5 to 1, 5 gives 1, 5, new 5, and the new one comes
    // first.
    std::stable_sort(list.begin(), list.end(), &SortByPriority);
    Log("Add Scene Offer: " + Describe(*offer));
}

void SceneOffers::RemoveOffer(const std::shared_ptr<ISceneOffer>& offer) {
    if (!offer || !offersCreated()) return;
    Offers& list = *sceneOffersState().offers_list;
    if (auto it = std::find(list.begin(), list.end(), offer); it != list.end())
        RemoveOfferAt(static_cast<std::size_t>(it - list.begin()), "Remove Scene Offer: ");
}

void SceneOffers::RemoveOffersWhere(OfferMatch matches) {
    if (!offersCreated()) return;
    Offers& list = *sceneOffersState().offers_list;
    // Back to front, so an erase moves only entries already visited. The test comes before the
    // decrement: three entries give 2, 1, 0, and the unsigned index ends the loop without being
    // used below 0.
    for (std::size_t i = list.size(); i-- > 0;)
        if (matches(*list[i])) RemoveOfferAt(i, "Remove Scene Offer: ");
}

std::shared_ptr<ISceneOffer> SceneOffers::FindOfferWhere(OfferMatch matches) {
    const Offers& list = offers();
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& offer) { return matches(*offer); });
    return found != list.end() ? *found : nullptr;
}

void SceneOffers::RemoveOfferAt(std::size_t index, std::string_view message) {
    // Must come before the erase, because LogOffer reads the entry by its index.
    LogOffer(index, message);
    Offers& list = *sceneOffersState().offers_list;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

void SceneOffers::LogOffer(std::size_t index, std::string_view message) {
    Log(std::string(message) + Describe(*(*sceneOffersState().offers_list)[index]));
}

bool SceneOffers::SortByPriority(const std::shared_ptr<ISceneOffer>& x, const std::shared_ptr<ISceneOffer>& y) {
    return x->priority() < y->priority();
}

// Answers the priority of the first advert offer from the back that can be shown, not its index; 0
// stands for none.
int SceneOffers::GetOfferToShow(const std::string& current_scene, const std::string& target_scene) {
    Offers& list = offers();
    if (list.empty()) Log("Check Scene Offers skipped, offers not found");
    for (std::size_t i = list.size(); i-- > 0;) {
        // An offer may shrink the list while it is asked: if the one at 3 of four entries removes
        // two others, the size is 2, index 2 is skipped and the walk goes on at 1.
        if (i >= list.size()) continue;
        // A copy of the pointer, not a reference, keeps the offer alive if it is taken off the
        // list during its own call.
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

int SceneOffers::ChooseAdvertOffer(const std::string& current_scene) {
    // Chosen afresh for every change: an earlier change's choice must not let its advert through.
    return sceneOffersState().priority = AdsInterop::isChildrenAudience() ? GetOfferToShow(current_scene, {}) : 0;
}

bool SceneOffers::IsAsked(ISceneOffer& offer, const std::string& current_scene, const std::string& target_scene) {
    if (!offer.type()) return true;
    if (!AdsInterop::isChildrenAudience() && offer.CanBeShown(current_scene, target_scene)) return true;
    // A children audience sees only the advert offer chosen with the fade type.
    return offer.priority() == sceneOffersState().priority;
}

// The names are taken by value, so a redirect inside TryShow, which rewrites the handler's target,
// cannot alter the name saved below as suspended, even if the caller passed that very string.
OfferReply SceneOffers::CheckAllOffers(std::string current_scene, std::string target_scene) {
    SceneOffersState& s = sceneOffersState();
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
            Log("Scene Offer redirect to " + SceneTransitions::GetTargetSceneName() + ": " + Describe(*offer));
            // For a change from "Menu" to "Level" redirected to "Promo", the handler's target is
            // now "Promo", the suspended scene "Level" and the previous scene "Menu".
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

// Refuses a scene that belongs to a listed offer, so leaving "Promo" for "Level" keeps "Menu" as
// the previous scene. An offer with no scene name matches nothing.
bool SceneOffers::TrySetPreviousSceneName(const std::string& scene) {
    const Offers& list = offers();
    if (std::any_of(list.begin(), list.end(), [&](const auto& offer) {
            const std::string own = OfferSceneOf(*offer);
            return !own.empty() && own == scene;
        }))
        return false;
    sceneOffersState().previous_scene = scene;
    return true;
}

std::string SceneOffers::GetPreviousSceneName() { return sceneOffersState().previous_scene; }
std::string SceneOffers::GetSuspendedSceneName() { return sceneOffersState().suspended_scene; }

}  // namespace ZUV::SceneManagement
