/*
 * Opens the configured address on a click; off iOS the override is ignored even when set.
 */
#include "ui_services/OpenURL.hpp"

#include "engine/Application.hpp"

namespace ZUV {

void OpenURL::Click(const engine::PointerEventData&) {
    const bool ios = engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer;
    engine::Application::OpenURL(ios && !overrideForIOS.empty() ? overrideForIOS : URL);
}

}  // namespace ZUV
