/*
 * Counts tracking as consented for every ad consent status except Denied.
 */
#include "analytics/ConsentProvider.hpp"

#include "platform/ads/AdMediation.hpp"

namespace ZUV::Analytics {

bool ConsentProvider::CheckOptInValue() const {
    return platform::ads::AdMediation::settings().userConsent != platform::ads::ConsentStatus::Denied;
}

}  // namespace ZUV::Analytics
