#pragma once

namespace ZUV {

/// Told by ServiceFade when the screen starts to darken and when it is uncovered again.
class IFadeCallbackReceiver {
public:
    virtual ~IFadeCallbackReceiver() = default;

    /// A covering fade has started.
    virtual void OnScreenBeganToGetDark() = 0;
    /// The screen is uncovered again.
    virtual void OnScreenBecameFullyVisible() = 0;

    /// The receiver's own equality, by which ServiceFade keeps at most one of equal receivers;
    /// identity unless a receiver says otherwise.
    virtual bool Equals(const IFadeCallbackReceiver& other) const { return this == &other; }
};

}  // namespace ZUV
