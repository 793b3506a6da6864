#pragma once

#include <string>

#include "engine/Input.hpp"
#include "ui_services/PointerClickBase.hpp"

namespace ZUV {

/// A click opens a web page in the system's browser.
class OpenURL : public PointerClickBase {
public:
    /// The maker's home page, the default address.
    static constexpr const char* kMakerHomePage = "https://zuvgames.com";

    std::string URL = kMakerHomePage;
    /// Opened instead on iOS when not empty.
    std::string overrideForIOS;

    void Click(const engine::PointerEventData& eventData) override;
};

}  // namespace ZUV
