#include "foundation/utils/PrefsStamps.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>

#include "engine/Context.hpp"
#include "engine/Prefs.hpp"
#include "foundation/scheduling/NextFrameCall.hpp"

namespace ZUV {

namespace {

// A random (version 4) UUID in its lower-case text form, from the system's entropy.
std::string RandomUuid() {
    std::random_device entropy;
    std::uint8_t bytes[16];
    for (int i = 0; i < 16; i += 4) {
        const std::uint32_t word = entropy();
        for (int j = 0; j < 4; ++j) bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0xF];
    }
    return text;
}

}  // namespace

// An empty stored text is no identifier, so it is replaced like a missing one.
std::string PrefsStamps::GetUID() {
    std::string uid = engine::Prefs::GetString("UID");
    if (!uid.empty()) return uid;
    const std::string text = RandomUuid();
    engine::Prefs::SetString("UID", text);
    NextFrameCall::SavePrefs();
    return text;
}

// Time stamps: the decimal text of a 64-bit number holding, in bits 0–61, 100-nanosecond
// ticks since 0001-01-01 UTC, with bit 63 set to mark a local time (the text starts with
// "-"). Instants are compared in UTC, so a daylight-saving change in between does not move
// the answer by an hour; a stamp without bit 63 is read as UTC ticks as well.
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
constexpr std::int64_t kTicksAtUnixEpoch = 621'355'968'000'000'000;
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
constexpr std::int64_t kTicksPerDay = 864'000'000'000;
constexpr std::int64_t kLowBits = (std::int64_t{1} << 62) - 1;
constexpr std::int64_t kLocalKind = std::numeric_limits<std::int64_t>::min();

struct PrefsStampsState {
    PrefsStamps::UtcNowSource utcNow;
};

PrefsStampsState& prefsStampsState() { return engine::Context::Of<PrefsStampsState>(); }

std::int64_t NowTicks() {
    return kTicksAtUnixEpoch + std::chrono::duration_cast<Ticks>(PrefsStamps::UtcNow().time_since_epoch()).count();
}

std::optional<std::int64_t> StoredTicks(const std::string& prefKey) {
    const std::string text = engine::Prefs::GetString(prefKey);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    const std::int64_t ticks = value & kLowBits;
    if (ticks > kMaxTicks) return std::nullopt;
    return ticks;
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

bool TicksPassed(const std::string& prefKey, std::int64_t delayTicks, bool defVal) {
    const auto stored = StoredTicks(prefKey);
    if (!stored) return defVal;
    return NowTicks() > SaturatingAdd(*stored, delayTicks);
}

}  // namespace

std::chrono::system_clock::time_point PrefsStamps::UtcNow() {
    return prefsStampsState().utcNow ? prefsStampsState().utcNow() : std::chrono::system_clock::now();
}

void PrefsStamps::set_UtcNowSource(UtcNowSource source) { prefsStampsState().utcNow = std::move(source); }

void PrefsStamps::SetCurrentTimeToPref(const std::string& prefKey) {
    engine::Prefs::SetString(prefKey, std::to_string(NowTicks() | kLocalKind));
    NextFrameCall::SavePrefs();
}

bool PrefsStamps::HasTimePassed(const std::string& prefKey, int days, bool defVal) {
    // Beyond the calendar's span in days every answer is the same, and the product fits.
    constexpr std::int64_t kMaxDays = kMaxTicks / kTicksPerDay + 1;
    return TicksPassed(prefKey, std::clamp<std::int64_t>(days, -kMaxDays, kMaxDays) * kTicksPerDay, defVal);
}

bool PrefsStamps::HasTimePassed(const std::string& prefKey, std::chrono::system_clock::duration delay, bool defVal) {
    return TicksPassed(prefKey, std::chrono::duration_cast<Ticks>(delay).count(), defVal);
}

}  // namespace ZUV
