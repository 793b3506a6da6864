/*
 * Chooses one of four settings addresses by platform and page. Start and Click both ask GetURL, so
 * the address checked and the one opened follow the same rule.
 */
#include "ui_services/OpenPolicyURL.hpp"

#include "engine/Application.hpp"
#include "engine/SceneObject.hpp"
#include "foundation/settings/ZUVSettings.hpp"

namespace ZUV {

std::string OpenPolicyURL::GetURL() const {
    const ZUVSettingsData& settings = ZUVSettings::settings();
    if (engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer)
        return openTermsOfUse ? settings.ios_terms_url : settings.ios_policy_url;
    // Every platform other than iOS takes the Android addresses.
    return openTermsOfUse ? settings.android_terms_url : settings.android_policy_url;
}

void OpenPolicyURL::Start() {
    if (GetURL().empty()) gameObject().SetActive(false);
}

void OpenPolicyURL::Click(const engine::PointerEventData&) { engine::Application::OpenURL(GetURL()); }

}  // namespace ZUV
