#pragma once

#include <string>

#include "engine/Input.hpp"
#include "ui_services/PointerClickBase.hpp"

namespace ZUV {

/// A click opens the privacy policy, or the terms of use, of the platform, whose addresses
/// the framework settings hold. Without an address for the platform it hides its object.
class OpenPolicyURL : public PointerClickBase {
public:
    /// The terms of use instead of the privacy policy.
    bool openTermsOfUse = false;

    /// The settings' address for this platform and page.
    std::string GetURL() const;
    /// Hides its own object when GetURL() is empty.
    void Start() override;
    void Click(const engine::PointerEventData& eventData) override;
};

}  // namespace ZUV
