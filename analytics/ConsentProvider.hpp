#pragma once

namespace ZUV::Analytics {

/// Answers whether the user consented to tracking. This one follows the ad backend's consent
/// status; a game with its own consent dialogue provides a subclass.
class ConsentProvider {
public:
    virtual ~ConsentProvider() = default;
    /// Tracking is consented: true unless the ad backend's user consent is denied.
    virtual bool CheckOptInValue() const;
};

}  // namespace ZUV::Analytics
