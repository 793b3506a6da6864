#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// The one way outside JSON text (content files, records, script arguments) becomes a value:
/// nesting is bounded, so that no later copy, comparison or dump of the value can exhaust the
/// stack, and every fault says where it is and why without echoing the bad bytes.
class JsonText {
public:
    /// Deepest nesting of lists and objects accepted; authored data stays far below it.
    static constexpr int kMaxDepth = 128;
    /// Longest excerpt of a value or text quoted in a message.
    static constexpr std::size_t kQuoteLength = 60;

    /// Called with "line:column: message" for text that parses but is suspect (a repeated key).
    using WarningSink = std::function<void(const std::string&)>;

    /// The value of `text`; throws ContentError "line:column: reason" when it is not JSON,
    /// is nested deeper than kMaxDepth or holds a number out of a double's range.
    static nlohmann::json Parse(std::string_view text, const WarningSink& onWarning = {});

    /// "line:column" of byte `offset` of `text`, both counted from 1.
    static std::string Place(std::string_view text, std::size_t offset);

    /// `value` as JSON text for a message: cut to a short prefix, invalid UTF-8 replaced.
    static std::string Excerpt(const nlohmann::json& value);
    /// `text` in double quotes for a message, cut and made valid UTF-8 the same way.
    static std::string Quoted(std::string_view text);
    /// `key` as a place in a message: bare when a short name of letters, digits and '_', else Quoted.
    static std::string Name(std::string_view key);
};

}  // namespace engine
