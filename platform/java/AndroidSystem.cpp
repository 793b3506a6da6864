#include "platform/java/AndroidSystem.hpp"

#include <memory>
#include <utility>

#include "engine/Context.hpp"
#include "platform/java/JavaBridge.hpp"

namespace platform::java {
namespace {

constexpr const char* kIntent = "android.content.Intent";
constexpr const char* kPlayer = "com.zuv.engine.GamePlayer";
constexpr const char* kActivity = "android.app.Activity";
constexpr const char* kLocale = "java.util.Locale";

struct AndroidState {
    std::vector<AndroidSystem::StartedIntent> started;
    std::string language = "en";
};

AndroidState& Android() { return engine::Context::Of<AndroidState>(); }

const std::map<std::string, JavaValue, std::less<>>& IntentConstants() {
    static const std::map<std::string, JavaValue, std::less<>> constants{
        {"ACTION_SEND", std::string("android.intent.action.SEND")},
        {"EXTRA_TEXT", std::string("android.intent.extra.TEXT")},
        {"EXTRA_SUBJECT", std::string("android.intent.extra.SUBJECT")},
    };
    return constants;
}

// Reads a required text argument, counted from 0. The result refers into args, so it must be
// copied before they go away; method serves only to name the call in the error, as in "setType:
// missing argument".
const std::string& TextArg(const JavaArgs& args, std::size_t index, const std::string& method) {
    if (index >= args.size()) throw JavaException(method + ": missing argument");
    if (const auto* text = std::get_if<std::string>(&args[index])) return *text;
    throw JavaException(method + ": expected a text argument");
}

// Declared as not returning, so a function with a result, such as Locale::Call, may end with it.
[[noreturn]] void NoMethod(const std::string& className, const std::string& method) {
    throw JavaException("method not found: " + className + "." + method);
}

// An intent: its setters answer the intent itself, as Java's do.
class Intent final : public JavaInstance, public std::enable_shared_from_this<Intent> {
public:
    Intent() : JavaInstance(kIntent) {}
    // Filled by the setters and copied when the intent is started; a value not set stays empty.
    AndroidSystem::StartedIntent values;

    JavaValue Call(const std::string& method, const JavaArgs& args) override {
        if (method == "setAction") {
            values.action = TextArg(args, 0, method);
        } else if (method == "setType") {
            values.type = TextArg(args, 0, method);
        } else if (method == "putExtra") {
            // The value is read before the entry is made, so a failed read adds no extra; a
            // repeated key takes the new value.
            values.extras[TextArg(args, 0, method)] = TextArg(args, 1, method);
        } else {
            NoMethod(className(), method);
        }
        // The same object goes back, so calls can be chained; shared_from_this needs it to be
        // owned by a shared_ptr, which construct in DefineIntent provides.
        return std::shared_ptr<JavaInstance>(shared_from_this());
    }
};

class Activity final : public JavaInstance {
public:
    Activity() : JavaInstance(kActivity) {}

    JavaValue Call(const std::string& method, const JavaArgs& args) override {
        if (method != "startActivity") NoMethod(className(), method);
        const auto* object = args.empty() ? nullptr : std::get_if<std::shared_ptr<JavaInstance>>(&args[0]);
        // No argument, a value that is not an object, a null object and an object of another class
        // all end as null here, and so in the one exception below.
        const auto* intent = object ? dynamic_cast<const Intent*>(object->get()) : nullptr;
        if (!intent) throw JavaException("startActivity: expected an android.content.Intent");
        // Copied, so that setters called on the intent afterwards do not change the record.
        Android().started.push_back(intent->values);
        return {};
    }
};

// A locale of one language; the display language is always given in US English here.
class Locale final : public JavaInstance {
public:
    explicit Locale(std::string language) : JavaInstance(kLocale), language_(std::move(language)) {}

    JavaValue Call(const std::string& method, const JavaArgs&) override {
        if (method == "getDisplayLanguage") return AndroidSystem::DisplayLanguage(language_);
        if (method == "getLanguage") return language_;
        NoMethod(className(), method);
    }

private:
    std::string language_;
};

void DefineIntent() {
    JavaClassDefinition intent;
    intent.getStatic = [](const std::string& field) -> JavaValue {
        const auto& constants = IntentConstants();
        const auto it = constants.find(field);
        if (it == constants.end()) throw JavaException(std::string("static field not found: ") + kIntent + "." + field);
        return it->second;
    };
    intent.construct = [](const JavaArgs&) -> std::shared_ptr<JavaInstance> { return std::make_shared<Intent>(); };
    JavaBridge::DefineClass(kIntent, std::move(intent));
}

void DefinePlayer() {
    JavaClassDefinition player;
    player.getStatic = [](const std::string& field) -> JavaValue {
        if (field != "currentActivity")
            throw JavaException(std::string("static field not found: ") + kPlayer + "." + field);
        // Each read makes a new activity; it holds no state of its own, and what it starts goes to
        // the context's list.
        return std::shared_ptr<JavaInstance>(std::make_shared<Activity>());
    };
    JavaBridge::DefineClass(kPlayer, std::move(player));
}

void DefineLocale() {
    JavaClassDefinition locale;
    locale.callStatic = [](const std::string& method, const JavaArgs&) -> JavaValue {
        if (method != "getDefault") NoMethod(kLocale, method);
        // The locale copies the language as it is now, so SetDefaultLanguage affects only locales
        // fetched later.
        return std::shared_ptr<JavaInstance>(std::make_shared<Locale>(Android().language));
    };
    locale.getStatic = [](const std::string& field) -> JavaValue {
        if (field != "US") throw JavaException(std::string("static field not found: ") + kLocale + "." + field);
        // The country is not kept: this locale is just the language "en", displayed as "English".
        return std::shared_ptr<JavaInstance>(std::make_shared<Locale>("en"));
    };
    JavaBridge::DefineClass(kLocale, std::move(locale));
}

}  // namespace

// Running it again replaces the definitions but keeps the started intents and the language.
void AndroidSystem::Install() {
    DefineIntent();
    DefinePlayer();
    DefineLocale();
}

const std::vector<AndroidSystem::StartedIntent>& AndroidSystem::StartedIntents() { return Android().started; }

const std::string& AndroidSystem::defaultLanguage() { return Android().language; }
void AndroidSystem::SetDefaultLanguage(std::string code) { Android().language = std::move(code); }

std::string AndroidSystem::DisplayLanguage(const std::string& code) {
    static const std::map<std::string, std::string, std::less<>> names{
        {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"}, {"ca", "Catalan"},   {"cs", "Czech"},
        {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},     {"en", "English"},   {"es", "Spanish"},
        {"et", "Estonian"},   {"eu", "Basque"},     {"fi", "Finnish"},   {"fil", "Filipino"}, {"fo", "Faroese"},
        {"fr", "French"},     {"he", "Hebrew"},     {"hi", "Hindi"},     {"hu", "Hungarian"}, {"id", "Indonesian"},
        {"is", "Icelandic"},  {"it", "Italian"},    {"ja", "Japanese"},  {"kk", "Kazakh"},    {"ko", "Korean"},
        {"lt", "Lithuanian"}, {"lv", "Latvian"},    {"nb", "Norwegian"}, {"nl", "Dutch"},     {"pl", "Polish"},
        {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},   {"sk", "Slovak"},    {"sl", "Slovenian"},
        {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},   {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
        {"zh", "Chinese"},
    };
    const auto it = names.find(code);
    // Codes match exactly: "de" gives "German", while "de-AT" is not in the table and comes back
    // unchanged.
    return it == names.end() ? code : it->second;
}

}  // namespace platform::java
