#pragma once

#include <utility>

#include "engine/ClassState.hpp"
#include "engine/Delegate.hpp"

namespace ZUV::SceneManagement {

/// Calls from scene changes into a subsystem that joins the build later: the ads manager
/// (interstitial, small banner). Each seam is none until its
/// subsystem fills it at start-up; a none seam does nothing and answers false. Main thread only.
class SceneFlowSeams {
public:
    struct Seams {
        /// AdsManager.IsAdReady(Interstitial).
        engine::Delegate<bool()> isInterstitialReady;
        /// AdsManager.ShowInterstitial.
        engine::Action showInterstitial;
        /// AdsManager.SetBannerPosition(position), by the banner position's number.
        engine::Delegate<void(int position)> setBannerPosition;
        /// AdsManager.ShowSmallBanner and HideSmallBanner.
        engine::Action showSmallBanner;
        engine::Action hideSmallBanner;
    };

    /// The seams, for the subsystems (and tests) that fill them.
    static Seams& seams() { return engine::ClassState::Of<Seams>(); }

    static bool IsInterstitialReady() { return seams().isInterstitialReady && seams().isInterstitialReady(); }
    static void SetBannerPosition(int position) { Call(seams().setBannerPosition, position); }
    static void SetSmallBannerVisible(bool visible) {
        Call(visible ? seams().showSmallBanner : seams().hideSmallBanner);
    }

private:
    template <typename F, typename... A>
    static void Call(const F& seam, A&&... args) {
        if (seam) seam(std::forward<A>(args)...);
    }
};

}  // namespace ZUV::SceneManagement
