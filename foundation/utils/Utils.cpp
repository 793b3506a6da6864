#include "foundation/utils/Utils.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <openssl/evp.h>
#include <uuid/uuid.h>

#include <glm/geometric.hpp>

#include "engine/Animator.hpp"
#include "engine/Camera.hpp"
#include "engine/Context.hpp"
#include "engine/Log.hpp"
#include "engine/OpacityGroup.hpp"
#include "engine/Prefs.hpp"
#include "engine/Time.hpp"
#include "foundation/events/CatchedException.hpp"
#include "foundation/scheduling/NextFrameCall.hpp"
#include "foundation/settings/EditorBridge.hpp"

namespace ZUV {

void Utils::LogException(const std::exception& e, std::string_view prefix) { CatchedException::Log(prefix, e); }

// The bare throw raises the exception being handled again, so the catch clauses can sort it by
// type. With no exception being handled it would end the program through std::terminate.
void Utils::LogCurrentException(std::string_view prefix) {
    try {
        throw;
    } catch (const std::exception& e) {
        LogException(e, prefix);
    } catch (...) {
        engine::Log::Exception(std::string(prefix) + " something that is not an exception was thrown", {});
    }
}

namespace {

// The engine starts from random_device, so runs differ until SetRandomSeed is called. An empty
// utcNow means the system clock.
struct UtilsState {
    std::mt19937 random{std::random_device{}()};
    Utils::UtcNowSource utcNow;
};

UtilsState& state() {
    return engine::Context::Of<UtilsState>();
}

}  // namespace

bool Utils::isEditor() { return EditorBridge::isEditor(); }
engine::RuntimePlatform Utils::GetTargetPlatform() { return EditorBridge::GetTargetPlatform(); }
std::string Utils::GetApplicationBundle(engine::RuntimePlatform platform) {
    return EditorBridge::GetApplicationBundle(platform);
}

std::string Utils::UnencodeHtml(std::string_view str) {
    std::string text(str);
    // The position stays put after an erase because the following text moves into it:
    // "a&#65;&#66;b" becomes "a&#66;b" and then "ab". References are dropped, not decoded.
    for (std::size_t p = 0; (p = text.find("&#", p)) != std::string::npos;) {
        const std::size_t end = text.find(';', p + 2);
        if (end == std::string::npos) break;  // an unterminated reference stays as written
        text.erase(p, end - p + 1);
    }
    return text;
}

std::string Utils::Md5Sum(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // EVP_Digest answers 0 on failure, for instance where the library's configuration refuses MD5,
    // and the digest bytes must not be read then.
    if (!EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr))
        throw engine::Exception("Md5Sum: the MD5 digest is not available");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // The high half of the byte goes first, so 0x3A becomes "3a".
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0xF];
    }
    return hex;
}

// An empty stored text is no identifier, so it is replaced like a missing one.
std::string Utils::GetUID() {
    std::string uid = engine::Prefs::GetString("UID");
    if (!uid.empty()) return uid;
    uuid_t bytes;
    uuid_generate_random(bytes);
    // A UUID's text takes 36 characters plus the terminating null.
    char text[37];
    uuid_unparse_lower(bytes, text);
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
// The 719,162 days between 0001-01-01 and 1970-01-01, times kTicksPerDay.
constexpr std::int64_t kTicksAtUnixEpoch = 621'355'968'000'000'000;
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
constexpr std::int64_t kTicksPerDay = 864'000'000'000;
// Masking with this drops bits 62 and 63, so the result is never negative.
constexpr std::int64_t kLowBits = (std::int64_t{1} << 62) - 1;
// The smallest 64-bit number has bit 63 alone set, so OR-ing it in leaves the ticks below
// untouched.
constexpr std::int64_t kLocalKind = std::numeric_limits<std::int64_t>::min();

std::int64_t NowTicks() {
    return kTicksAtUnixEpoch + std::chrono::duration_cast<Ticks>(Utils::UtcNow().time_since_epoch()).count();
}

// Yields ticks between 0 and kMaxTicks, or nothing. The parse must use up the whole text, so "12 "
// or "12x" is refused instead of being read as 12.
std::optional<std::int64_t> StoredTicks(const std::string& prefKey) {
    const std::string text = engine::Prefs::GetString(prefKey);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    const std::int64_t ticks = value & kLowBits;
    // 62 bits can hold about 4.6e18, which is more than the calendar's last tick, so the mask
    // alone does not bound the value.
    if (ticks > kMaxTicks) return std::nullopt;
    return ticks;
}

// A sum can overflow only when both numbers have the same sign, so the sign of b tells which limit
// was crossed. Wrapping around instead would turn a far future moment into a past one.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

// The comparison is strict: at the exact tick when the delay runs out the answer is still false. A
// stamp later than now also gives false for a delay of zero or more.
bool TicksPassed(const std::string& prefKey, std::int64_t delayTicks, bool defVal) {
    const auto stored = StoredTicks(prefKey);
    if (!stored) return defVal;
    return NowTicks() > SaturatingAdd(*stored, delayTicks);
}

}  // namespace

std::chrono::system_clock::time_point Utils::UtcNow() {
    return state().utcNow ? state().utcNow() : std::chrono::system_clock::now();
}

void Utils::set_UtcNowSource(UtcNowSource source) { state().utcNow = std::move(source); }

void Utils::SetCurrentTimeToPref(const std::string& prefKey) {
    // The mark makes the number negative, and StoredTicks masks it off again when reading.
    engine::Prefs::SetString(prefKey, std::to_string(NowTicks() | kLocalKind));
    NextFrameCall::SavePrefs();
}

bool Utils::HasTimePassed(const std::string& prefKey, int days, bool defVal) {
    // Beyond the calendar's span in days every answer is the same, and the product fits.
    constexpr std::int64_t kMaxDays = kMaxTicks / kTicksPerDay + 1;
    // The limit works out at 3,652,059 days, about 3.16e18 ticks, while the largest int times
    // kTicksPerDay would overflow 64 bits.
    return TicksPassed(prefKey, std::clamp<std::int64_t>(days, -kMaxDays, kMaxDays) * kTicksPerDay, defVal);
}

bool Utils::HasTimePassed(const std::string& prefKey, std::chrono::system_clock::duration delay, bool defVal) {
    return TicksPassed(prefKey, std::chrono::duration_cast<Ticks>(delay).count(), defVal);
}

// The engine's sequence is fixed by the standard but the distributions' algorithms are not, so a
// seed repeats results only with the same standard library.
void Utils::SetRandomSeed(std::uint32_t seed) { state().random.seed(seed); }

std::mt19937& Utils::RandomEngine() { return state().random; }

// 2^24 + 1 evenly spaced values: every float step of [0, 1], both ends included.
float Utils::RandomValue() {
    constexpr std::uint32_t kSteps = 1u << 24;
    // Whole numbers up to 2^24 convert to float exactly and dividing by a power of two adds no
    // rounding, so the values stay evenly spaced.
    return static_cast<float>(std::uniform_int_distribution<std::uint32_t>(0, kSteps)(RandomEngine())) / kSteps;
}

std::size_t Utils::RandomIndex(std::size_t count) {
    // Without this check count - 1 would wrap to the largest size_t and give an index into
    // nothing.
    if (count == 0) throw engine::ArgumentException("RandomIndex needs at least one choice", "count");
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(RandomEngine());
}

// Every step of a constant-speed run rounds the value by up to half a float ulp, and a run of
// values up to `span` has taken at most span / step steps: that much slack (never more than half
// a step) keeps rounding from costing a run an extra frame.
float Utils::MoveTowards(float current, float target, float step) {
    const float gap = target - current;
    const float span = std::max({std::abs(current), std::abs(target), 1.0f});
    const float drift = std::min(0.5f * std::numeric_limits<float>::epsilon() * span * (span / step), 0.5f * step);
    return std::abs(gap) <= step + drift ? target : current + std::copysign(step, gap);
}

float Utils::CalcMultiplier(float current, float target, float duration) {
    return duration == 0 ? 0 : std::abs(target - current) / duration;
}

float Utils::CalcMultiplier(glm::vec3 current, glm::vec3 target, float duration) {
    return duration == 0 ? 0 : glm::distance(current, target) / duration;
}

// Equal bounds leave no span to place the aspect in, so they answer 0 like a missing camera.
float Utils::GetAspectDelta(float min_aspect, float max_aspect) {
    const engine::Camera* camera = engine::Camera::main();
    const float lo = std::min(min_aspect, max_aspect), hi = std::max(min_aspect, max_aspect);
    // The bounds may come in either order. This test also keeps the division below from dividing
    // by zero.
    if (!camera || hi <= lo) return 0;
    return (std::clamp(camera->aspect(), lo, hi) - lo) / (hi - lo);
}

float Utils::GetClipLength(const engine::Animator& animator, std::string_view clipName) {
    for (const auto& clip : animator.animationClips())
        if (clip.name == clipName) return clip.length;
    engine::Log::Error("Animator [" + animator.name() + "] have no clip with name: " + std::string(clipName));
    return 0;
}

namespace {

// The body of Utils::FadeAction. A group destroyed mid-fade ends the routine without the
// callback, since the fade never reached its target.
class FadeRoutine final : public engine::IEnumerator {
public:
    FadeRoutine(engine::OpacityGroup& group, float target, float duration, engine::Action callback, bool toggle)
        : group_(&group), target_(std::clamp(target, 0.0f, 1.0f)), duration_(duration),
          callback_(std::move(callback)), toggle_(toggle) {}

    // Returns true while another frame is needed. The call that brings alpha to the target still
    // returns true, and the next one finishes. A zero duration, or an alpha already at the target,
    // finishes within the first call.
    bool MoveNext() override {
        engine::OpacityGroup* group = group_.get();
        if (finished_ || !group) return false;
        if (!started_) Begin(*group);
        // Exact comparison of floats works here because MoveTowards and Begin assign target_
        // itself.
        if (group->alpha != target_) {
            Approach(*group);
            return true;
        }
        Finish(*group);
        return false;
    }
    engine::Yield Current() const override { return {}; }
    // A rerun starts from the alpha the group has by then, and calls the callback again.
    void Reset() override { started_ = finished_ = false; }

private:
    void Begin(engine::OpacityGroup& group) {
        started_ = true;
        if (target_ > 0.99f && toggle_) group.gameObject().SetActive(true);
        if (duration_ <= 0) group.alpha = target_;
        // Speed is measured from the alpha at the first MoveNext, not at construction, so a
        // half-faded group still takes the full duration: 0.5 to 1 in 2 seconds gives 0.25 per
        // second.
        speed_ = duration_ > 0 ? std::abs(target_ - group.alpha) / duration_ : 0;
    }
    void Approach(engine::OpacityGroup& group) const {
        group.alpha = Utils::MoveTowards(group.alpha, target_, engine::Time::unscaledDeltaTime() * speed_);
    }
    void Finish(engine::OpacityGroup& group) {
        // Set before the callback runs, so a MoveNext made from inside it returns false instead of
        // finishing twice. The callback also finds the object already switched off.
        finished_ = true;
        if (toggle_ && target_ < 0.01f) group.gameObject().SetActive(false);
        if (callback_) callback_();
    }

    engine::Ref<engine::OpacityGroup> group_;
    float target_, duration_;
    engine::Action callback_;
    bool toggle_;
    float speed_ = 0;
    bool started_ = false, finished_ = false;
};

}  // namespace

std::shared_ptr<engine::IEnumerator> Utils::FadeAction(engine::OpacityGroup& group, float target, float duration,
                                                      engine::Action callback, bool toggle_object) {
    return std::make_shared<FadeRoutine>(group, target, duration, std::move(callback), toggle_object);
}

}  // namespace ZUV
