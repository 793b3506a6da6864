/*
 * Turns a JSON object into a flat map of texts, reporting a refusal through the error field
 * instead of letting the parse exception out.
 */
#include "platform/remote_config/RemoteValues.hpp"

#include <nlohmann/json.hpp>

namespace platform::remote {

RemoteValues RemoteValues::Read(std::string_view document) {
    RemoteValues read;
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(document);
    } catch (const nlohmann::json::exception& e) {
        read.error = std::string("malformed JSON: ") + e.what();
        return read;
    }
    if (!json.is_object()) {
        read.error = std::string("expected a JSON object of key to value, got ") + json.type_name();
        return read;
    }
    for (const auto& [key, value] : json.items()) {
        // A string is taken without dump, which would add quotes; the number 5 becomes the text 5,
        // and [1, 2] becomes [1,2].
        read.values[key] = value.is_string() ? value.get<std::string>()
                           : value.is_null() ? std::string()
                                             : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return read;
}

}  // namespace platform::remote
