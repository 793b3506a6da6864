#pragma once

#include <algorithm>
#include <charconv>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <ranges>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Application.hpp"
#include "engine/Delegate.hpp"
#include "engine/EnumTable.hpp"
#include "engine/Exception.hpp"
#include "engine/Routine.hpp"
#include "engine/SceneObject.hpp"

namespace engine {
class Animator;
class OpacityGroup;
}  // namespace engine

namespace ZUV {

/// Small shared helpers of the framework.
class Utils {
public:
    /// Writes a caught exception to the log as an exception entry: the prefix, the
    /// exception's short type name and message, and the caught exception's stack.
    static void LogException(const std::exception& e, std::string_view prefix = "");
    /// Inside a catch block: LogException for the exception being handled, or one exception
    /// entry naming the prefix when what was thrown is not an exception.
    static void LogCurrentException(std::string_view prefix);

    // Platform queries.

    /// True only inside the development editor; false in the application.
    static bool isEditor();
    /// The platform the application is built for.
    static engine::RuntimePlatform GetTargetPlatform();
    /// The application identifier used on `platform`.
    static std::string GetApplicationBundle(engine::RuntimePlatform platform);

    // Enumerations and texts.

    /// The value of E named `value`, ignoring letter case; `defaultValue` for an empty text or
    /// one that names no value. Never throws.
    template <engine::NamedEnum E>
    static E ToEnum(std::string_view value, E defaultValue = E{}) noexcept {
        return engine::EnumParse<E>(value, true).value_or(defaultValue);
    }
    /// One of E's declared values, uniformly.
    template <engine::NamedEnum E>
    static E GetRandomEnum() {
        const auto& entries = engine::EnumEntries<E>();
        return entries[RandomIndex(entries.size())].value;
    }
    /// Adds the name of `value` to a set of texts.
    template <typename Set, engine::NamedEnum E>
    static void Add(Set& set, E value) {
        set.insert(engine::EnumToString(value));
    }

    /// "Length = " + count + "\n", then index + ":\t" + element + "\n" per element (an empty
    /// text for a none element).
    template <std::ranges::input_range List>
    static std::string ConvertToString(const List& list) {
        if constexpr (IsDictionary<List>) {
            std::string text = Header(std::ranges::distance(list));
            for (const auto& [key, value] : list) text += Text(key) + ":\t" + Text(value) + "\n";
            return text;
        } else {
            return Header(std::ranges::distance(list)) + EnumerableToString(list);
        }
    }
    /// The element lines of ConvertToString without the header.
    template <std::ranges::input_range Sequence>
    static std::string EnumerableToString(const Sequence& sequence) {
        std::string text;
        std::size_t index = 0;
        for (const auto& element : sequence) text += std::to_string(index++) + ":\t" + Text(element) + "\n";
        return text;
    }

    /// `str` without its numeric character references ("&#" through the next ";"). A "&#"
    /// that no ";" follows is kept with the rest of the text.
    static std::string UnencodeHtml(std::string_view str);
    /// The MD5 digest of the text's bytes as 32 lowercase hexadecimal digits.
    static std::string Md5Sum(std::string_view text);
    /// The installation's identifier: a random UUID made once and kept under "UID" in the
    /// preferences store.
    static std::string GetUID();

    // Time stamps in the preferences store.

    using UtcNowSource = engine::Delegate<std::chrono::system_clock::time_point()>;
    /// The current UTC time (from the source set, else the system clock).
    static std::chrono::system_clock::time_point UtcNow();
    /// Replaces the current time's source (tests); a none source restores the system clock.
    static void set_UtcNowSource(UtcNowSource source);

    /// Stores the current time under `prefKey` and asks for a save on the next frame.
    static void SetCurrentTimeToPref(const std::string& prefKey);
    /// HasTimePassed(prefKey, days × 24 hours, defVal).
    static bool HasTimePassed(const std::string& prefKey, int days, bool defVal = true);
    /// Now is strictly later than the time stored under `prefKey` + `delay`; `defVal` when
    /// nothing usable is stored.
    static bool HasTimePassed(const std::string& prefKey, std::chrono::system_clock::duration delay,
                              bool defVal = true);

    // Random choice, shuffling and copies. One seedable source serves the whole framework.

    /// Restarts the framework's random source from `seed` (tests, the app's --seed).
    static void SetRandomSeed(std::uint32_t seed);
    /// The framework's random source.
    static std::mt19937& RandomEngine();
    /// A uniform random number in [0, 1].
    static float RandomValue();
    /// A uniform random integer in [0, count); count must be above 0.
    static std::size_t RandomIndex(std::size_t count);

    /// True when a uniform random number in [0, 1] is above 0.5.
    static bool RandomBool() { return RandomValue() > 0.5f; }

    /// A uniformly chosen element. Throws engine::ArgumentException for an empty list.
    template <std::ranges::random_access_range List>
    static auto& GetRandomElement(List& list) {
        RequireElements(list);
        return list[RandomIndex(std::ranges::size(list))];
    }
    /// The first index at or after a random start, scanning cyclically, whose element
    /// matches; the start itself when none does. Throws engine::ArgumentException for an
    /// empty list.
    template <std::ranges::random_access_range List, typename Predicate>
    static std::size_t GetRandomIndex(const List& list, Predicate&& predicate) {
        RequireElements(list);
        const std::size_t n = std::ranges::size(list), start = RandomIndex(n);
        for (std::size_t k = 0; k < n; ++k)
            if (const std::size_t i = (start + k) % n; predicate(list[i])) return i;
        return start;
    }
    /// list[GetRandomIndex(list, predicate)].
    template <std::ranges::random_access_range List, typename Predicate>
    static auto& GetRandomElement(List& list, Predicate&& predicate) {
        return list[GetRandomIndex(list, std::forward<Predicate>(predicate))];
    }
    /// The first non-none result of `selector` over the container's direct children, scanning
    /// cyclically from a random child; none when there is none.
    template <typename Selector>
    static auto GetRandomElement(const engine::SceneObject& container, Selector&& selector)
        -> std::invoke_result_t<Selector&, engine::SceneObject&> {
        const auto& children = container.children();
        if (children.empty()) return {};
        const std::size_t n = children.size(), start = RandomIndex(n);
        for (std::size_t k = 0; k < n; ++k)
            if (auto value = selector(*children[(start + k) % n])) return value;
        return {};
    }

    /// Shuffles a copy (default) or the list itself, and answers the shuffled list.
    template <typename List>
    static List Shuffle(List& list, bool create_copy = true) {
        if (!create_copy) return ShuffleThis(list);
        List copy = list;
        return ShuffleThis(copy);
    }
    /// Fisher–Yates from the end, in place; answers the list.
    template <std::ranges::random_access_range List>
    static List& ShuffleThis(List& list) {
        using std::swap;
        for (std::size_t m = std::ranges::size(list); m >= 2; --m) swap(list[m - 1], list[RandomIndex(m)]);
        return list;
    }

    /// A new list with the collection's elements in order.
    template <std::ranges::input_range Collection>
    static auto CopyList(const Collection& collection) {
        return std::vector<std::ranges::range_value_t<Collection>>(std::ranges::begin(collection),
                                                                   std::ranges::end(collection));
    }
    /// A new array with the same elements in order.
    template <typename T>
    static std::vector<T> CopyArray(const std::vector<T>& array) {
        return array;
    }
    /// A new array of length n + 1 ending with `element`.
    template <typename T>
    static std::vector<T> CopyAndAddToEnd(const std::vector<T>& array, T element) {
        std::vector<T> copy;
        copy.reserve(array.size() + 1);
        copy.insert(copy.end(), array.begin(), array.end());
        copy.push_back(std::move(element));
        return copy;
    }
    /// A new array without the element at `index`; a plain copy for an index outside the array.
    template <typename T>
    static std::vector<T> CopyAndRemoveAt(const std::vector<T>& array, std::ptrdiff_t index) {
        std::vector<T> copy = array;
        if (index >= 0 && index < std::ssize(copy)) copy.erase(copy.begin() + index);
        return copy;
    }

    // Numbers, animation and fades.

    /// `current` moved by `step` towards `target`; the target itself once it is at most one step
    /// away (with slack for float rounding, so that a 1 s run at 60 frames a second takes 60 frames).
    static float MoveTowards(float current, float target, float step);
    /// |target − current| ÷ duration; 0 when duration is 0.
    static float CalcMultiplier(float current, float target, float duration);
    /// The distance between the points ÷ duration; 0 when duration is 0.
    static float CalcMultiplier(glm::vec3 current, glm::vec3 target, float duration);
    /// Where the main camera's aspect lies between the bounds, 0 to 1; 0 without a main camera.
    [[deprecated]]
    static float GetAspectDelta(float min_aspect = 1.3333334f, float max_aspect = 1.7777778f);
    /// The length of the animator's first clip named `clipName`; else an error entry and 0.
    static float GetClipLength(const engine::Animator& animator, std::string_view clipName);
    /// A frame routine fading `group` to `target` over `duration` real seconds, switching the
    /// group's object on for a target above 0.99 and off below 0.01 (with `toggle_object`),
    /// then calling `callback`.
    static std::shared_ptr<engine::IEnumerator> FadeAction(engine::OpacityGroup& group, float target, float duration,
                                                           engine::Action callback, bool toggle_object = true);

    // Data assets.

    /// A new data asset holding T's defaults. With `askCreateAsset` and a file already at `path`
    /// only the development editor could ask to replace it, so the application answers none.
    template <typename T>
    static std::shared_ptr<T> CreateScriptableAsset(const std::string& path, bool askCreateAsset = false);

private:
    template <typename R>
    static constexpr bool IsDictionary = requires(std::ranges::range_value_t<R> entry) {
        entry.first;
        entry.second;
    };

    static std::string Header(std::ptrdiff_t count) { return "Length = " + std::to_string(count) + "\n"; }

    /// An element's text for the list texts; none gives an empty text.
    template <typename T>
    static std::string Text(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            if constexpr (std::is_pointer_v<T>)
                if (value == nullptr) return {};
            return std::string(std::string_view(value));
        } else if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_arithmetic_v<T>) {
            char text[32];
            return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
        } else if constexpr (engine::NamedEnum<T>) {
            return engine::EnumToString(value);
        } else if constexpr (requires { value == nullptr; *value; } || requires { value.has_value(); *value; }) {
            return value ? Text(*value) : std::string();
        } else {
            std::ostringstream out;
            out << value;
            return out.str();
        }
    }

    template <typename List>
    static void RequireElements(const List& list) {
        if (std::ranges::empty(list)) throw engine::ArgumentException("Get Random Element from empty list");
    }
};

// Data assets (and the confirmation dialogue) belong to the development editor; the
// application has none to create.
template <typename T>
std::shared_ptr<T> Utils::CreateScriptableAsset(const std::string& path, bool askCreateAsset) {
    std::error_code error;
    if (askCreateAsset && std::filesystem::exists(path, error)) return nullptr;
    return std::make_shared<T>();  // storing it is the editor's work; the application keeps it in memory
}

}  // namespace ZUV
