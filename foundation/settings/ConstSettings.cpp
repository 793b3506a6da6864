/*
 * Works out the application's store alias, builds store links from it, and derives a version
 * number and an icon path from strings. The alias feeds GetMarketURL, whose result GetUTMLink
 * extends with campaign data on Android. Failure travels along that chain as an empty string, so
 * callers have to test for one. The store record comes from a source function kept per engine
 * context, which must be set before an iPhone alias can be found.
 */
#include "foundation/settings/ConstSettings.hpp"

#include <charconv>
#include <filesystem>

#include "engine/Context.hpp"
#include "engine/Log.hpp"
#include "foundation/events/CatchedException.hpp"
#include "foundation/settings/EditorBridge.hpp"

namespace ZUV {
namespace {

// The first segment names the file inside the icon folder; it must not reach elsewhere.
bool IsSafeFileName(std::string_view name) {
    // Excludes the parent folder name and backslashes; a forward slash cannot occur, since the
    // caller cuts the name at the first one.
    return !name.empty() && name != ".." && name.find('\\') == std::string_view::npos;
}

struct StoreRecordHook {
    ConstSettings::StoreRecordSource source = nullptr;
};

}  // namespace

void ConstSettings::set_storeRecordSource(StoreRecordSource source) {
    engine::Context::Of<StoreRecordHook>().source = source;
}

std::string ConstSettings::GetApplicationAlias() { return GetApplicationAlias(EditorBridge::GetTargetPlatform()); }

std::string ConstSettings::GetApplicationAlias(engine::RuntimePlatform platform) {
    if (platform != engine::RuntimePlatform::IPhonePlayer) return EditorBridge::GetApplicationBundle(platform);
    const StoreRecordSource source = engine::Context::Of<StoreRecordHook>().source;
    const auto record = source ? source() : std::nullopt;
    // A record for a different bundle is ignored, as its track id would link to another
    // application.
    if (!record || record->bundleId != engine::Application::identifier()) return {};
    return record->trackId;
}

std::string ConstSettings::GetMarketURL(const std::string& app_alias) {
    using engine::RuntimePlatform;
    // An alias of a single character is refused in the same way as an empty one.
    if (app_alias.size() < 2) {
        engine::Log::Error("ConstSettings: GetMarketURL( app_alias ) is empty");
        return {};
    }
    const RuntimePlatform platform = engine::Application::platform();
    if (platform == RuntimePlatform::OSXPlayer || platform == RuntimePlatform::WindowsPlayer) return {};
    if (platform == RuntimePlatform::IPhonePlayer) return std::string(kIOSStorePage) + app_alias;
    // Reached on any platform not handled above, so Android is the default.
    return std::string(kAndroidMarketDetails) + app_alias;
}

std::string ConstSettings::GetUTMLink(const std::string& app_alias, const std::string& utm_source,
                                      const std::string& utm_medium, const std::string& utm_campaign,
                                      const std::string&) {
    std::string url = GetMarketURL(app_alias);
    if (url.empty() || utm_source.empty() || engine::Application::platform() != engine::RuntimePlatform::Android)
        return url;
    // The escapes %3D and %26 stand for = and &. They keep the campaign fields inside the single
    // referrer parameter; a plain & would start a new parameter of the store link.
    url += "&referrer=utm_source%3D" + utm_source;
    if (!utm_medium.empty()) url += "%26utm_medium%3D" + utm_medium;
    if (!utm_campaign.empty()) url += "%26utm_campaign%3D" + utm_campaign;
    return url;
}

std::string ConstSettings::GetApplicationMarketURL() {
    return GetUTMLink(GetApplicationAlias(EditorBridge::GetTargetPlatform()), "OpenSelf", "zuv_referral");
}

std::uint32_t ConstSettings::GetVersionNumber() { return GetVersionNumber(engine::Application::version()); }

// Joins the digits and drops everything else, so "1.2.3" gives 123 and "v2.10" gives 210. A string
// without digits, or a number too large for 32 bits, gives 1.
std::uint32_t ConstSettings::GetVersionNumber(std::string_view version_str) {
    std::string digits;
    for (char c : version_str)
        if (c >= '0' && c <= '9') digits += c;
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return 1;
    return number;
}

// Uses only the part of the alias before the first slash: "game/extra" leads to game.png in the
// icon folder. The folder is created if needed, but the icon itself is neither created nor looked
// for.
std::optional<std::string> ConstSettings::GetStorageIconPath(const std::string& alias) {
    const std::string name = alias.substr(0, alias.find('/'));
    if (!IsSafeFileName(name)) return std::nullopt;
    const std::string folder =
        engine::Application::persistentDataPath() + "/" + std::string(kPromoIconFolder) + "/";
    try {
        std::filesystem::create_directories(folder);
    } catch (const std::exception& e) {
        CatchedException::Log("Create storage icon", e);
        return std::nullopt;
    }
    return folder + name + ".png";
}

}  // namespace ZUV
