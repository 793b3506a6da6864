/*
 * Answers the menu's buttons in two ways. The link methods open a URL at once, while ShareTo
 * starts a coroutine that waits for the end of the frame and then, on Android, builds a text
 * intent through the Java bridge and hands it to the current activity. On other platforms the
 * coroutine just raises and lowers isProcessing.
 */
#include "gameplay/world/Share.hpp"

#include <exception>

#include "engine/Application.hpp"
#include "foundation/settings/ConstSettings.hpp"
#include "foundation/utils/ExceptionLog.hpp"
#include "platform/java/JavaBridge.hpp"

namespace Gameplay {

using platform::java::JavaClass;
using platform::java::JavaObject;

void Share::ShareTo() { StartRoutine(ShareRoutine().Share()); }

void Share::Moregame() { engine::Application::OpenURL(moreGamesAddress); }
void Share::dunevale() { engine::Application::OpenURL(ZUV::ConstSettings::GetMarketURL(dunevaleStoreId)); }
void Share::metrodash() { engine::Application::OpenURL(ZUV::ConstSettings::GetMarketURL(metrodashStoreId)); }
void Share::RateUS() { engine::Application::OpenURL(ZUV::ConstSettings::GetMarketURL(gameStoreId)); }

engine::Coroutine Share::ShareRoutine() {
    isProcessing = true;
    co_yield engine::WaitForEndOfFrame{};
    // The Java classes exist on a phone only.
    if (engine::Application::platform() == engine::RuntimePlatform::Android) SendIntent();
    isProcessing = false;
}

void Share::SendIntent() const {
    // A standard exception ends here in the log, so ShareRoutine still goes on to clear
    // isProcessing.
    try {
        const JavaClass intentClass(kIntentClass);
        const JavaObject intent(std::string(kIntentClass), {});
        // The action and extra keys are read from the Java class itself, so their values are not
        // repeated here.
        intent.Call("setAction", {intentClass.GetStatic("ACTION_SEND")});
        intent.Call("putExtra", {intentClass.GetStatic("EXTRA_TEXT"), sharePageAddress + gameStoreId});
        intent.Call("putExtra", {intentClass.GetStatic("EXTRA_SUBJECT"), shareSubject});
        // Android offers the apps that accept this type, so it has to match the plain text put in
        // above.
        intent.Call("setType", {std::string("text/plain")});
        const JavaObject activity = JavaObject::From(JavaClass(kPlayerClass).GetStatic("currentActivity"));
        activity.Call("startActivity", {intent.instance()});
    } catch (const std::exception& e) {
        ZUV::ExceptionLog::LogException(e, "Share");
    }
}

}  // namespace Gameplay
