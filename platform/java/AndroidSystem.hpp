#pragma once

#include <map>
#include <string>
#include <vector>

namespace platform::java {

/// The phone's system classes the game calls, on the Java bridge: "android.content.Intent"
/// (action, extras and type), the engine's player class "com.zuv.engine.GamePlayer" whose
/// "currentActivity" starts intents, and "java.util.Locale" (the default locale and its
/// display language in US English). What was started is recorded; the locale is programmable.
/// State lives in the current context.
class AndroidSystem {
public:
    /// An intent as `startActivity` received it.
    struct StartedIntent {
        std::string action, type;
        std::map<std::string, std::string> extras;
    };

    /// Defines the classes on the bridge (the platform's registration calls it).
    static void Install();

    /// The intents started so far, oldest first.
    static const std::vector<StartedIntent>& StartedIntents();

    /// The default locale's language, as an ISO 639 code ("en" until set).
    static const std::string& defaultLanguage();
    static void SetDefaultLanguage(std::string code);
    /// The language's name in US English as the phone gives it; the code itself when the
    /// phone knows no name for it.
    static std::string DisplayLanguage(const std::string& code);
};

}  // namespace platform::java
