#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform::remote {

/// Remote-config values as the service holds them: every value as text.
struct RemoteValues {
    std::map<std::string, std::string> values;
    /// Why the document was refused; empty when it was read.
    std::string error;

    /// A document is a JSON object of key → value: texts are kept as they are, numbers,
    /// booleans, lists and objects as their JSON text, null as the empty text. Anything else
    /// (malformed JSON, another top level) is refused with `error` set and no values.
    static RemoteValues Read(std::string_view document);
};

}  // namespace platform::remote
