#pragma once

#include <set>
#include <string>

#include "scene_flow/OfferReply.hpp"

namespace ZUV::SceneManagement {

/// Scene names an offer is about.
using SceneNames = std::set<std::string, std::less<>>;

/// Something a scene change may show once the screen is covered: an advert, or a scene of
/// its own shown before the target.
class ISceneOffer {
public:
    virtual ~ISceneOffer() = default;

    /// Nothing to offer; such an offer is not registered.
    virtual bool IsEmpty() = 0;
    /// False drops the offer from the loader's list (asked at each check).
    virtual bool IsValid() = 0;
    /// Ordering; higher is asked first.
    virtual int priority() const = 0;
    /// Decides and shows.
    virtual OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) = 0;
    /// An advert offer is ready to show.
    virtual bool CanBeShown(const std::string& current_scene, const std::string& target_scene) = 0;
    /// The scenes the offer is about (meaning per offer), or none.
    virtual const SceneNames* ScenesList() const = 0;
    /// The offer's own scene; empty when it has none.
    virtual std::string OfferScene() const = 0;
    /// True for an advert offer.
    virtual bool type() const = 0;
};

}  // namespace ZUV::SceneManagement
