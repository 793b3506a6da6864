#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

/// A registered field of a component type, and optionally a part of its value:
/// "Type.field", "Type.field.member", "Type.field[2].price" (`[-1]` is the last item).
class FieldPath {
public:
    /// A member of a record, or an item of a list (negative: from the end).
    using Step = std::variant<std::string, int>;

    /// None when the text is not of that form.
    static std::optional<FieldPath> Parse(std::string_view text);

    const std::string& text() const { return text_; }
    const std::string& type() const { return type_; }
    const std::string& field() const { return field_; }
    const std::vector<Step>& steps() const { return steps_; }

    /// The part of `value` (the field's whole value) the steps name, or null when it has none.
    const nlohmann::json* Find(const nlohmann::json& value) const;
    nlohmann::json* Find(nlohmann::json& value) const;

private:
    FieldPath() = default;

    std::string text_, type_, field_;
    std::vector<Step> steps_;
};

}  // namespace app
