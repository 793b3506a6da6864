/*
 * Turns a run into base64 text and back, and works out poses between the kept ones. Encoding
 * passes the run through a byte writer and then base64; decoding undoes this with a reader whose
 * helpers return an error text, or null when all went well. Both directions must keep one field
 * order: magic, version, car id, seed, step count, controls, stride, poses. The number of poses is
 * not written but derived from steps and stride, so PoseCount and PoseStep are part of the format
 * too.
 */
#include "gameplay/race/RaceRun.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <glm/common.hpp>

namespace Race {
namespace {

// The first four bytes of each encoded run. A layout changed under the same magic would let older
// texts be parsed by the wrong rules.
constexpr std::string_view kRaceRunMagic = "ZRR1";
// Being a double, it makes the product with a float coordinate a double, so scaling adds no float
// rounding of its own.
constexpr double kRunUnitsPerMetre = 1e5;
constexpr float kRunTurnUnits = 32767;
constexpr float kRunControlUnits = 127;

constexpr std::string_view kRaceRunAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs three bytes into a 24-bit group and cuts it into four 6-bit letters. A short last group is
// filled with zero bits and '=': the single byte 0x4D gives the values 19 and 16, so "TQ==".
std::string RaceRunBase64(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k)
            group = group << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k) text += k <= n ? kRaceRunAlphabet[group >> (18 - 6 * k) & 63] : '=';
    }
    return text;
}

// Only the exact form Encode writes is accepted: padded, no spaces, no line breaks.
std::optional<std::string> RaceRunUnbase64(std::string_view text) {
    // Empty text passes here as zero bytes and is refused later, when the magic is missing.
    if (text.size() % 4 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        std::uint32_t group = 0;
        int padding = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            // Padding counts only as the third or fourth character of the last group. Once one is
            // seen, a letter after it fails the check below, so "TQ=A" is refused.
            if (c == '=' && last && k >= 2) {
                ++padding;
                group <<= 6;
                continue;
            }
            const std::size_t value = kRaceRunAlphabet.find(c);
            if (value == std::string_view::npos || padding > 0) return std::nullopt;
            group = group << 6 | static_cast<std::uint32_t>(value);
        }
        // Padding also shifted the group, so it is 24 bits wide here and the same shifts serve
        // one, two or three bytes.
        for (int k = 0; k < 3 - padding; ++k) bytes += static_cast<char>(group >> (16 - 8 * k) & 0xff);
    }
    return bytes;
}

class RaceRunWriter {
public:
    void Byte(int value) { bytes_ += static_cast<char>(static_cast<unsigned char>(value)); }
    // Seven bits a byte, lowest first, with 0x80 set while more follow: 300 becomes 0xAC 0x02.
    void Varint(std::uint64_t value) {
        for (; value >= 0x80; value >>= 7) Byte(static_cast<int>(value & 0x7f) | 0x80);
        Byte(static_cast<int>(value));
    }
    // Folds the sign into the lowest bit so that small negatives stay short: 0, -1, 1, -2 become
    // 0, 1, 2, 3. Written plainly, -1 would take ten bytes.
    void Signed(std::int64_t value) {
        Varint((static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63));
    }
    void Text(std::string_view text) {
        Varint(text.size());
        bytes_ += text;
    }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// Reads back what RaceRunWriter wrote, with an empty optional for input that ends early. It holds
// only a view, so the bytes must outlive it; at_ never passes their end.
class RaceRunReader {
public:
    explicit RaceRunReader(std::string_view bytes) : bytes_(bytes) {}

    std::optional<int> Byte() {
        if (at_ >= bytes_.size()) return std::nullopt;
        return static_cast<unsigned char>(bytes_[at_++]);
    }
    std::optional<std::uint64_t> Varint() {
        std::uint64_t value = 0;
        // Shifts 0 to 63 allow ten bytes. If the tenth still announces another, the value is
        // refused.
        for (int shift = 0; shift < 64; shift += 7) {
            const auto byte = Byte();
            if (!byte) return std::nullopt;
            value |= static_cast<std::uint64_t>(*byte & 0x7f) << shift;
            if (!(*byte & 0x80)) return value;
        }
        return std::nullopt;
    }
    std::optional<std::int64_t> Signed() {
        const auto raw = Varint();
        if (!raw) return std::nullopt;
        // Undoes the sign folding: 3 gives 1 ^ -1, which is -2.
        return static_cast<std::int64_t>(*raw >> 1) ^ -static_cast<std::int64_t>(*raw & 1);
    }
    std::optional<std::string> Text(std::size_t longest) {
        const auto size = Varint();
        // The size is compared with what is left rather than added to at_, since a huge size from
        // the text could wrap the sum round.
        if (!size || *size > longest || *size > bytes_.size() - at_) return std::nullopt;
        std::string text(bytes_.substr(at_, *size));
        at_ += *size;
        return text;
    }
    bool AtEnd() const { return at_ == bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

// Clamps before rounding, so the result stays within ±127. 0.5 gives 63.5, rounded to 64, and
// reads back as about 0.504.
int RunControlUnits(float value) {
    return static_cast<int>(std::lround(std::clamp(value, -1.0f, 1.0f) * kRunControlUnits));
}

// Throttle, brake, steering: the brake never goes below 0.
constexpr std::array<int, 3> kRunLowestControl{-127, 0, -127};
constexpr int kRunHighestControl = 127;

// The channel order here must match the one ReadRunControls assigns by. A negative brake is raised
// to 0 because the reader refuses anything lower.
int RunControlOf(const platform::vehicle::VehicleInput& in, std::size_t channel) {
    const float values[] = {in.throttle, std::max(in.brake, 0.0f), in.steering};
    return RunControlUnits(values[channel]);
}

// Each control on its own, as runs of one value, each told as its change from the run before:
// a key held is one run, a finger's steering a byte or two a step.
void WriteRunControls(RaceRunWriter& out, const std::vector<platform::vehicle::VehicleInput>& inputs) {
    for (std::size_t channel = 0; channel < kRunLowestControl.size(); ++channel) {
        // Each channel starts again from 0, as the reader does. Throttle 0, 0, 1, 1, 1 is written
        // as run 2 with change 0, then run 3 with change 127.
        int last = 0;
        for (std::size_t i = 0; i < inputs.size();) {
            const int value = RunControlOf(inputs[i], channel);
            std::size_t run = 1;
            while (i + run < inputs.size() && RunControlOf(inputs[i + run], channel) == value) ++run;
            out.Varint(run);
            out.Signed(value - last);
            last = value;
            i += run;
        }
    }
}

// Position x, y, z, then rotation w, x, y, z, as whole units; ReadRunPoses relies on this order.
// Normalising first keeps the turn components within the range the clamp allows.
std::array<std::int64_t, 7> RunPoseUnits(const RacePose& pose) {
    const glm::quat q = glm::normalize(pose.rotation);
    const auto metres = [](float v) { return static_cast<std::int64_t>(std::llround(v * kRunUnitsPerMetre)); };
    const auto turn = [](float v) {
        return static_cast<std::int64_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * kRunTurnUnits));
    };
    return {metres(pose.position.x),
            metres(pose.position.y),
            metres(pose.position.z),
            turn(q.w),
            turn(q.x),
            turn(q.y),
            turn(q.z)};
}

// Each pose is told as its difference from the one before: a few bytes a pose.
void WriteRunPoses(RaceRunWriter& out, const RaceRun& run) {
    // Starting from zeros, the first pose is written whole. Differences are taken between rounded
    // units, so rounding does not add up along the run: x at 2 m, then 2.5 m, gives 200000, then
    // 50000.
    std::array<std::int64_t, 7> last{};
    for (int i = 0; i < RaceRun::PoseCount(run.steps(), run.poseStride); ++i) {
        const auto now = RunPoseUnits(run.PoseAt(run.PoseStep(i)));
        for (std::size_t k = 0; k < now.size(); ++k) out.Signed(now[k] - last[k]);
        last = now;
    }
}

// Expects `steps` already checked by the caller, as it sizes the inputs at once.
const char* ReadRunControls(RaceRunReader& in, RaceRun& run, int steps) {
    run.inputs.resize(static_cast<std::size_t>(steps));
    for (std::size_t channel = 0; channel < kRunLowestControl.size(); ++channel) {
        std::int64_t value = 0;
        for (std::size_t at = 0; at < run.inputs.size();) {
            const auto length = in.Varint();
            const auto change = in.Signed();
            if (!length || !change) return "the controls are cut short";
            // A zero length would use up input without moving on, and one past the remaining steps
            // would write outside the inputs.
            if (*length == 0 || *length > run.inputs.size() - at) return "a run of controls does not fit the steps";
            // The largest real change is 254, from -127 to 127. Bounding it first keeps value +
            // *change from overflowing.
            if (*change < -255 || *change > 255 || value + *change < kRunLowestControl[channel] ||
                value + *change > kRunHighestControl)
                return "a control is out of range";
            value += *change;
            const float read = static_cast<float>(value) / kRunControlUnits;
            for (std::size_t end = at + *length; at < end; ++at) {
                platform::vehicle::VehicleInput& control = run.inputs[at];
                (channel == 0 ? control.throttle : channel == 1 ? control.brake : control.steering) = read;
            }
        }
    }
    return nullptr;
}

const char* ReadRunPoses(RaceRunReader& in, RaceRun& run) {
    // 100000 m is 1e10 units, too many for 32 bits, hence the 64-bit sums.
    constexpr auto kFarthest = static_cast<std::int64_t>(RaceRun::kMaxDistance * kRunUnitsPerMetre);
    std::array<std::int64_t, 7> now{};
    const int count = RaceRun::PoseCount(run.steps(), run.poseStride);
    run.poses.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        for (std::size_t k = 0; k < now.size(); ++k) {
            const auto delta = in.Signed();
            if (!delta) return "the poses are cut short";
            // A difference may reach twice this limit, as a car could go from one edge of the
            // range to the other; the sum must still lie within it.
            const std::int64_t limit = k < 3 ? kFarthest : static_cast<std::int64_t>(kRunTurnUnits);
            // Bounded before adding, so that no sum overflows.
            if (*delta > 2 * limit || *delta < -2 * limit || std::abs(now[k] + *delta) > limit)
                return k < 3 ? "a position is out of range" : "a turn is out of range";
            now[k] += *delta;
        }
        const glm::quat q(static_cast<float>(now[3]) / kRunTurnUnits, static_cast<float>(now[4]) / kRunTurnUnits,
                          static_cast<float>(now[5]) / kRunTurnUnits, static_cast<float>(now[6]) / kRunTurnUnits);
        // Rounding leaves a written rotation very close to length 1. One shorter than a half is
        // refused before normalising, which a zero quaternion could not survive.
        if (glm::dot(q, q) < 0.25f) return "a turn is not a rotation";
        run.poses.push_back({glm::vec3(static_cast<float>(static_cast<double>(now[0]) / kRunUnitsPerMetre),
                                       static_cast<float>(static_cast<double>(now[1]) / kRunUnitsPerMetre),
                                       static_cast<float>(static_cast<double>(now[2]) / kRunUnitsPerMetre)),
                             glm::normalize(q)});
    }
    return nullptr;
}

// Fills `run` field by field and stops at the first problem, so after an error it is only partly
// filled. It expects a fresh RaceRun.
const char* ReadRaceRun(RaceRunReader& in, RaceRun& run) {
    // An empty optional also differs from the expected byte, so text that ends too soon fails here
    // as well.
    for (char expected : kRaceRunMagic)
        if (in.Byte() != static_cast<unsigned char>(expected)) return "it is not a stored run";
    auto version = in.Text(RaceRun::kMaxNameLength);
    auto carId = in.Text(RaceRun::kMaxNameLength);
    if (!version || !carId) return "a name is cut short or too long";
    run.version = std::move(*version);
    run.carId = std::move(*carId);
    for (int k = 0; k < 4; ++k) {
        const auto byte = in.Byte();
        if (!byte) return "the seed is cut short";
        // Lowest byte first, or-ed into a seed that must start at 0.
        run.seed |= static_cast<std::uint32_t>(*byte) << (8 * k);
    }
    const auto steps = in.Varint();
    // Checked before the cast to int and before memory is taken for the steps. A run with no steps
    // is refused too.
    if (!steps || *steps == 0 || *steps > RaceRun::kMaxSteps) return "the number of steps is out of range";
    if (const char* error = ReadRunControls(in, run, static_cast<int>(*steps))) return error;
    const auto stride = in.Varint();
    // The stride must be known, and not zero, before the poses are read: PoseCount divides by it.
    if (!stride || *stride == 0 || *stride > RaceRun::kMaxPoseStride) return "the pose stride is out of range";
    run.poseStride = static_cast<int>(*stride);
    if (const char* error = ReadRunPoses(in, run)) return error;
    return in.AtEnd() ? nullptr : "bytes follow the run";
}

}  // namespace

// The cap puts the last kept pose on the last step even when the stride does not land there.
int RaceRun::PoseStep(int index) const { return std::min(index * poseStride, steps() - 1); }

// Rounds the last gap up, then adds the pose at step 0. 12 steps at stride 5 give 15 / 5 + 1 = 4
// poses, at steps 0, 5, 10 and 11; 11 steps give 3.
int RaceRun::PoseCount(int steps, int stride) { return steps <= 0 ? 0 : (steps - 1 + stride - 1) / stride + 1; }

RacePose RaceRun::PoseAt(int step) const {
    if (poses.empty()) return {};
    step = std::clamp(step, 0, steps() - 1);
    const std::size_t index = static_cast<std::size_t>(step / poseStride);
    if (index + 1 >= poses.size()) return poses.back();
    // Asked of PoseStep because the last gap can be shorter than the stride. At stride 5 in a
    // longer run, step 7 lies between 5 and 10, so t is 0.4.
    const int from = PoseStep(static_cast<int>(index)), to = PoseStep(static_cast<int>(index) + 1);
    if (step == from) return poses[index];
    const float t = static_cast<float>(step - from) / static_cast<float>(to - from);
    return {glm::mix(poses[index].position, poses[index + 1].position, t),
            glm::slerp(poses[index].rotation, poses[index + 1].rotation, t)};
}

// Copies the run and samples this one's poses at the new steps; the controls stay complete. A
// stride smaller than the present one only adds blended poses.
RaceRun RaceRun::Thinned(int stride) const {
    RaceRun thin = *this;
    thin.poseStride = std::clamp(stride, 1, kMaxPoseStride);
    thin.poses.clear();
    for (int i = 0; i < PoseCount(steps(), thin.poseStride); ++i) thin.poses.push_back(PoseAt(thin.PoseStep(i)));
    return thin;
}

std::string RaceRun::Encode() const {
    RaceRunWriter out;
    for (char c : kRaceRunMagic) out.Byte(c);
    // Names are cut to the longest the reader takes, else the run could not be read back.
    out.Text(version.substr(0, kMaxNameLength));
    out.Text(carId.substr(0, kMaxNameLength));
    for (int k = 0; k < 4; ++k) out.Byte(static_cast<int>(seed >> (8 * k) & 0xff));
    out.Varint(inputs.size());
    WriteRunControls(out, inputs);
    out.Varint(static_cast<std::uint64_t>(poseStride));
    WriteRunPoses(out, *this);
    return RaceRunBase64(out.bytes());
}

// `error` is written only on failure and keeps its old text on success.
std::optional<RaceRun> RaceRun::Decode(std::string_view text, std::string& error) {
    const auto bytes = RaceRunUnbase64(text);
    if (!bytes) {
        error = "it is not base64 text";
        return std::nullopt;
    }
    RaceRunReader in(*bytes);
    RaceRun run;
    if (const char* problem = ReadRaceRun(in, run)) {
        error = problem;
        return std::nullopt;
    }
    return run;
}

}  // namespace Race
