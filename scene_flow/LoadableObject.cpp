/*
 * Runs a piece of work and lets scene changes wait for it. LoadAsync starts DefaultLoader on the
 * coroutine handler, while a waiting change takes its routine from GetEnumerator: DefaultLoader if
 * the work has not started, otherwise a plain wait for isDone. The flag loadPrepared, set by
 * DefaultLoader, decides between the two. SetNecessaryFor keeps the loadable as an offer, and
 * TryShow then puts it in the loader's list for the changes that need it.
 */
#include "scene_flow/LoadableObject.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/Time.hpp"
#include "foundation/scheduling/CoroutineHandler.hpp"
#include "scene_flow/SceneLoaderBase.hpp"
#include "scene_flow/SceneLoaderLog.hpp"

namespace ZUV::SceneManagement {

using namespace SceneLoaderLog;

namespace {

// Two decimals, halves to even, written in the shortest form ("1.5", "3.25", "500").
std::string Rounded(double value) {
    // With the default rounding mode 0.125 becomes 12.5, then 12, and ends as 0.12.
    const double rounded = std::nearbyint(value * 100.0) / 100.0;
    std::array<char, 32> text{};
    // std::to_chars writes no terminator, so the text ends at `result.ptr`.
    const auto result = std::to_chars(text.data(), text.data() + text.size(), rounded);
    return std::string(text.data(), result.ptr);
}

// The cast is needed because the <cctype> functions are undefined for negative char values.
bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// Characters an address may carry unescaped (RFC 3986 unreserved and reserved).
bool IsUriChar(char c) {
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
    return std::string_view("-._~:/?#[]@!$&'()*+,;=").find(c) != std::string_view::npos;
}

bool IsWellFormedTail(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            // An escape needs two digits after the percent sign: in "%4" the index 0 + 2 reaches
            // the size 2 and the text is refused, while "%41" passes.
            if (i + 2 >= text.size() || !IsHex(text[i + 1]) || !IsHex(text[i + 2])) return false;
            i += 2;
        } else if (!IsUriChar(text[i])) {
            return false;
        }
    }
    return true;
}

bool IsHostName(std::string_view host) {
    if (host.empty() || host.front() == '.' || host.back() == '.' || host.find("..") != std::string_view::npos)
        return false;
    return std::all_of(host.begin(), host.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.'; });
}

// "https://" host [":" port] [path/query/fragment], case-insensitive scheme.
bool IsHttpsAddress(std::string_view text) {
    constexpr std::string_view scheme = "https://";
    if (text.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != scheme[i]) return false;
    text.remove_prefix(scheme.size());
    // Without a path, query or fragment the search gives npos, and the minimum makes the authority
    // run to the end of the text.
    const std::size_t hostEnd = std::min(text.find_first_of("/?#"), text.size());
    std::string_view authority = text.substr(0, hostEnd);
    if (authority.find('@') != std::string_view::npos) return false;
    if (const auto colon = authority.rfind(':'); colon != std::string_view::npos) {
        const std::string_view port = authority.substr(colon + 1);
        // The length and digit tests come first, so std::stoi sees at most 99999 and can't throw.
        if (port.empty() || port.size() > 5 ||
            !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        if (std::stoi(std::string(port)) > 65535) return false;
        authority = authority.substr(0, colon);
    }
    return IsHostName(authority) && IsWellFormedTail(text.substr(hostEnd));
}

}  // namespace

LoadableObject::LoadableObject(std::string identifier) : identifier_(std::move(identifier)) {}

std::string LoadableObject::GetProgressBytesString() const {
    if (content_length == 0) return {};
    // Half of 2048 bytes gives 1024, shown as "1/2 Kb".
    const auto current = static_cast<std::int64_t>(progress() * static_cast<double>(content_length));
    return BytesToString(current, content_length);
}

// The pointer is taken by value so that the coroutine's frame keeps the loadable alive while the
// work runs.
engine::Coroutine LoadableObject::DefaultLoader(std::shared_ptr<LoadableObject> loadable) {
    loadable->isDone_ = false;
    loadable->loadPrepared = true;
    co_yield loadable->GetInstruction();
    // If loadPrepared was cleared while the work ran, the loadable is not marked done here.
    if (loadable->loadPrepared) loadable->isDone_ = true;
}

std::shared_ptr<engine::IEnumerator> LoadableObject::GetEnumerator() {
    loadMode = modeLoadForNextScene;
    if (!loadPrepared) return DefaultLoader(self()).Share();
    return std::make_shared<WaitUntilDone>(self());
}

LoadableObject& LoadableObject::LoadForNextScene() {
    // AddLoadable would silently ignore a finished loadable, so the late call is logged instead.
    if (isDone_) {
        Error("LoadableObject already loaded, but you try call LoadForNextScene().");
        return *this;
    }
    SceneLoaderBase::AddLoadable(self());
    return *this;
}

LoadableObject& LoadableObject::LoadAsync() {
    if (isDone_ || loadPrepared) return *this;
    loadMode = modeLoadAsync;
    CoroutineHandler::Start(DefaultLoader(self()).Share());
    return *this;
}

LoadableObject& LoadableObject::LoadOnZeroScene() {
    if (isDone_) {
        Error("LoadableObject already loaded, but you try call LoadOnZeroScene().");
        return *this;
    }
    // In the initial scene the change to the first scene runs the work.
    if (!loadPrepared && SceneLoaderBase::GetCurrentSceneName() != SceneLoaderBase::zero_scene) LoadAsync();
    SceneLoaderBase::AddLoadable(self());
    return *this;
}

LoadableObject& LoadableObject::SetNecessaryFor(SceneNames necessary_for_scenes) {
    if (isDone_) return *this;
    // A change already under way that needs this loadable gets it in its list directly, without
    // waiting for the offers to be asked.
    const bool neededNow =
        SceneLoaderBase::IsLoadingLevel() &&
        (necessary_for_scenes.empty() || necessary_for_scenes.contains(SceneLoaderBase::GetTargetSceneName()));
    if (neededNow) {
        SceneLoaderBase::AddLoadable(self());
        if (dependent_scenes) SceneLoaderBase::RemoveOffer(self());
    } else if (!dependent_scenes) {
        SceneLoaderBase::AddOffer(self());
    }
    // Assigned last, because the branches above read the earlier value to tell whether scenes were
    // set before.
    dependent_scenes = std::move(necessary_for_scenes);
    return *this;
}

LoadableObject& LoadableObject::ClearNecessaryAll() {
    if (isDone_) return *this;
    SceneLoaderBase::RemoveOffer(self());
    // RemoveLoadable also disposes of what it takes out, so a loadable that was listed counts as
    // done afterwards.
    SceneLoaderBase::RemoveLoadable(std::shared_ptr<ILoadable>(self()));
    dependent_scenes.reset();
    return *this;
}

// The reply is Skipped even when the loadable was added, so the loader goes on to ask the
// remaining offers and the target stays as it is. A change to the same scene adds nothing.
OfferReply LoadableObject::TryShow(const std::string& current_scene, const std::string& target_scene) {
    const bool needed = dependent_scenes && (dependent_scenes->empty() || dependent_scenes->contains(target_scene));
    if (current_scene != target_scene && needed) SceneLoaderBase::AddLoadable(self());
    return OfferReply::Skipped;
}

bool LoadableObject::IsValidURL() const { return IsHttpsAddress(identifier_); }

std::string LoadableObject::BytesToString(std::int64_t current, std::int64_t total) {
    static constexpr std::array<const char*, 4> units = {"b", "Kb", "Mb", "Gb"};
    // The unit follows the total, so both numbers share it. For 1572864 of 3407872 bytes the total
    // passes 1024² but not 1024³, which gives "1.5/3.25 Mb"; the limit of 3 keeps larger totals in
    // Gb.
    int c = 0;
    while (c < 3 && static_cast<double>(total) >= std::pow(1024.0, c + 1)) ++c;
    const double scale = std::pow(1024.0, c);
    return Rounded(static_cast<double>(current) / scale) + "/" + Rounded(static_cast<double>(total) / scale) + " " +
           units[c];
}

LoadableObject::LoadableEnumerator::LoadableEnumerator(std::shared_ptr<engine::IEnumerator> instruction,
                                                       std::string identifier)
    : LoadableObject(std::move(identifier)), instruction(std::move(instruction)) {}

float LoadableObject::LoadableEnumerator::progress() const {
    // The value follows the clock, not the routine: at 5 s the cycle is 1.5 and the progress 0.5.
    const float cycle = engine::Time::time() * 0.3f;
    return std::clamp(cycle - std::floor(cycle), 0.0f, 1.0f);
}

}  // namespace ZUV::SceneManagement
