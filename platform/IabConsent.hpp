#pragma once

namespace platform::IabConsent {

/// Preference keys under which a consent-management platform stores the user's answer, as the
/// IAB consent framework defines them; SDKs read them there.
/// 1 when the user's region requires consent, 0 when not.
constexpr const char* kGdprAppliesKey = "IABTCF_gdprApplies";
/// One character per purpose, '1' for consented; purpose 1 is storing and reading on the device.
constexpr const char* kPurposeConsentsKey = "IABTCF_PurposeConsents";

}  // namespace platform::IabConsent
