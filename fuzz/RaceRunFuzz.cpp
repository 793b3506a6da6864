// Feeds arbitrary bytes to the reading of a race's stored run, the text the preferences store
// hands back, both as the text itself and as the bytes under its base64: every bad run must be
// refused with a reason, never crash, and a run taken must hold what a ghost relies on.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "gameplay/race/RaceRun.hpp"

namespace {

constexpr std::string_view kFuzzAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string FuzzBase64(std::string_view bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = bytes.size() - i < 3 ? bytes.size() - i : 3;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k)
            group = group << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k) text += k <= n ? kFuzzAlphabet[group >> (18 - 6 * k) & 63] : '=';
    }
    return text;
}

void Check(std::string_view text) {
    std::string error;
    const auto run = Race::RaceRun::Decode(text, error);
    if (!run) {
        if (error.empty()) std::abort();
        return;
    }
    if (run->steps() < 1 || run->steps() > Race::RaceRun::kMaxSteps) std::abort();
    if (static_cast<int>(run->poses.size()) != Race::RaceRun::PoseCount(run->steps(), run->poseStride)) std::abort();
    for (int step : {-1, 0, run->steps() / 2, run->steps() - 1, run->steps()}) {
        const Race::RacePose pose = run->PoseAt(step);
        if (!(std::abs(pose.position.x) <= Race::RaceRun::kMaxDistance)) std::abort();
    }
    // What is read is written back the same.
    if (Race::RaceRun::Decode(run->Encode(), error)->steps() != run->steps()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check(bytes);
    Check(FuzzBase64(bytes));
    return 0;
}
