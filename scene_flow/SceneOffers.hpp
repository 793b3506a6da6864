#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "scene_flow/ISceneOffer.hpp"
#include "scene_flow/SceneLoaderBase.hpp"

namespace ZUV::SceneManagement {

/// The scene loader's offers: the list kept by ascending priority (made on first need with the
/// automatically created offers), the checks asked at each change, and the scenes those checks
/// remember (the previous and the suspended one). Callers use SceneLoaderBase; class-level, main
/// thread only.
class SceneOffers {
public:
    using Offers = SceneLoaderBase::Offers;
    using OfferMatch = bool (*)(const ISceneOffer&);

    static const Offers& OffersList();
    static void AddOffer(const std::shared_ptr<ISceneOffer>& offer);
    static void RemoveOffer(const std::shared_ptr<ISceneOffer>& offer);
    /// Removes every listed offer that matches, last first; makes no list.
    static void RemoveOffersWhere(OfferMatch matches);
    /// The first listed offer that matches, or none.
    static std::shared_ptr<ISceneOffer> FindOfferWhere(OfferMatch matches);
    static void InitializeSceneOffers();

    static int GetOfferToShow(const std::string& current_scene, const std::string& target_scene);
    /// For a children audience, chooses the advert offer shown at the coming change and answers
    /// its priority (below 0 for an advert), else 0; CheckAllOffers asks the chosen one.
    static int ChooseAdvertOffer(const std::string& current_scene);
    static OfferReply CheckAllOffers(std::string current_scene, std::string target_scene);
    static bool SortByPriority(const std::shared_ptr<ISceneOffer>& x, const std::shared_ptr<ISceneOffer>& y);

    static bool TrySetPreviousSceneName(const std::string& scene);
    static std::string GetPreviousSceneName();
    static std::string GetSuspendedSceneName();

private:
    /// The list, made on first need.
    static Offers& offers();
    static bool offersCreated();
    static void RemoveOfferAt(std::size_t index, std::string_view message);
    /// Whether CheckAllOffers asks `offer`: always a non-advert one, an advert one when it can
    /// be shown to a general audience or is the one chosen with the fade type.
    static bool IsAsked(ISceneOffer& offer, const std::string& current_scene, const std::string& target_scene);
    static void LogOffer(std::size_t index, std::string_view message);
};

}  // namespace ZUV::SceneManagement
