#pragma once

// How authored values travel between C++ fields and JSON content. Plain values use
// nlohmann's conversions; enums, vectors of glm, references and resources are spelled here.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/EngineFwd.hpp"
#include "engine/EnumTable.hpp"
#include "engine/Exception.hpp"
#include "engine/JsonText.hpp"
#include "engine/Object.hpp"

namespace engine {

/// A value in content that cannot be read into its field.
class ContentError : public Exception {
public:
    using Exception::Exception;
};

/// What reading a file needs besides the values: references to objects of the same file.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    /// The object or component a reference value names, or null.
    virtual Object* ResolveObject(const nlohmann::json& reference) = 0;
};

// Values the JSON library converts itself (the default argument is in EngineFwd.hpp).
template <typename M, typename>
struct FieldCodec {
    static nlohmann::json Write(const M& value) { return value; }
    static void Read(M& value, const nlohmann::json& json, ReadContext*) { value = json.get<M>(); }
};

/// Whole numbers must fit their field: content may hold any number, and an out-of-range
/// conversion would be undefined.
template <typename I>
struct FieldCodec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static nlohmann::json Write(I value) { return value; }
    static void Read(I& value, const nlohmann::json& json, ReadContext*) {
        if (json.is_number_unsigned()) {
            if (!std::in_range<I>(json.get<std::uint64_t>())) throw OutOfRange(json);
            value = static_cast<I>(json.get<std::uint64_t>());
        } else if (json.is_number_integer()) {
            if (!std::in_range<I>(json.get<std::int64_t>())) throw OutOfRange(json);
            value = static_cast<I>(json.get<std::int64_t>());
        } else if (json.is_number_float()) {
            const double d = json.get<double>();
            if (!(std::abs(d) < 0x1p53) || std::trunc(d) != d || !std::in_range<I>(static_cast<std::int64_t>(d)))
                throw OutOfRange(json);
            value = static_cast<I>(d);
        } else {
            throw ContentError("expected a whole number, got " + JsonText::Excerpt(json));
        }
    }

private:
    static ContentError OutOfRange(const nlohmann::json& json) {
        return ContentError("not a whole number within the field's range: " + JsonText::Excerpt(json));
    }
};

template <>
struct FieldCodec<float> {
    // Written in its shortest round-trip form, so 0.8f is stored as 0.8.
    static nlohmann::json Write(float value) {
        char text[32];
        auto end = std::to_chars(text, text + sizeof text, value).ptr;
        return std::stod(std::string(text, end));
    }
    static void Read(float& value, const nlohmann::json& json, ReadContext*) {
        if (!json.is_number()) throw ContentError("expected a number, got " + JsonText::Excerpt(json));
        const double d = json.get<double>();
        if (!(std::abs(d) <= std::numeric_limits<float>::max()))
            throw ContentError("a number too large for the field: " + JsonText::Excerpt(json));
        value = static_cast<float>(d);
    }
};

template <typename E>
struct FieldCodec<E, std::enable_if_t<NamedEnum<E>>> {
    static nlohmann::json Write(E value) { return EnumToString(value); }
    /// Accepts the value's name or its number: a declared one, or for a set of bits any union
    /// of declared bits.
    static void Read(E& value, const nlohmann::json& json, ReadContext*) {
        if (json.is_number_integer()) {
            std::underlying_type_t<E> number;
            FieldCodec<std::underlying_type_t<E>>::Read(number, json, nullptr);
            if (!Declares(number)) throw ContentError("not a value of the enumeration: " + JsonText::Excerpt(json));
            value = static_cast<E>(number);
            return;
        }
        if (json.is_string())
            if (auto parsed = EnumParse<E>(json.get<std::string>())) {
                value = *parsed;
                return;
            }
        throw ContentError("not a value of the enumeration: " + JsonText::Excerpt(json));
    }

private:
    static bool Declares(std::underlying_type_t<E> number) {
        if (EnumIsDeclared(static_cast<E>(number))) return true;
        if constexpr (requires(E a) { a | a; }) {
            std::underlying_type_t<E> bits = 0;
            for (const auto& entry : EnumEntries<E>()) bits |= static_cast<std::underlying_type_t<E>>(entry.value);
            return (number & ~bits) == 0;
        }
        return false;
    }
};

template <int N, typename V>
struct VectorCodec {
    static nlohmann::json Write(const V& v) {
        auto array = nlohmann::json::array();
        for (int i = 0; i < N; ++i) array.push_back(FieldCodec<float>::Write(v[i]));
        return array;
    }
    static void Read(V& v, const nlohmann::json& json, ReadContext*) {
        if (!json.is_array() || json.size() != N)
            throw ContentError("expected " + std::to_string(N) + " numbers, got " + JsonText::Excerpt(json));
        for (int i = 0; i < N; ++i) FieldCodec<float>::Read(v[i], json[i], nullptr);
    }
};
template <>
struct FieldCodec<glm::vec2> : VectorCodec<2, glm::vec2> {};
template <>
struct FieldCodec<glm::vec3> : VectorCodec<3, glm::vec3> {};
template <>
struct FieldCodec<glm::vec4> : VectorCodec<4, glm::vec4> {};

/// Quaternions are written as [x, y, z, w].
template <>
struct FieldCodec<glm::quat> {
    static nlohmann::json Write(const glm::quat& q) {
        return VectorCodec<4, glm::vec4>::Write(glm::vec4(q.x, q.y, q.z, q.w));
    }
    static void Read(glm::quat& q, const nlohmann::json& json, ReadContext* context) {
        glm::vec4 v;
        VectorCodec<4, glm::vec4>::Read(v, json, context);
        q = glm::quat(v.w, v.x, v.y, v.z);
    }
};

template <typename T>
struct FieldCodec<std::vector<T>> {
    static nlohmann::json Write(const std::vector<T>& values) {
        auto array = nlohmann::json::array();
        for (const auto& v : values) array.push_back(FieldCodec<T>::Write(v));
        return array;
    }
    static void Read(std::vector<T>& values, const nlohmann::json& json, ReadContext* context) {
        if (!json.is_array()) throw ContentError("expected a list, got " + JsonText::Excerpt(json));
        std::vector<T> read(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) FieldCodec<T>::Read(read[i], json[i], context);
        values = std::move(read);
    }
};

/// Resolves a reference value to T: an object, one of its components, or a component's object.
Object* ResolveReference(const nlohmann::json& json, ReadContext* context);
SceneObject* AsSceneObject(Object* object);
template <typename T>
T* ReferenceAs(Object* object);

/// References are written as the referenced object's name (informative only) and read as
/// an id of an object or component in the same file; null reads as none.
template <typename T>
struct FieldCodec<Ref<T>> {
    static nlohmann::json Write(const Ref<T>& ref);
    /// ContentError when the id names neither a T nor an object holding one.
    static void Read(Ref<T>& ref, const nlohmann::json& json, ReadContext* context);
};

/// Built-in resources are written and read as their resource path.
template <typename T>
struct FieldCodec<std::shared_ptr<T>> {
    static nlohmann::json Write(const std::shared_ptr<T>& resource);
    static void Read(std::shared_ptr<T>& resource, const nlohmann::json& json, ReadContext*);
};

}  // namespace engine
