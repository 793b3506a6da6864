/*
 * Builds the wait objects that loading code yields, and can also start the default one as a
 * coroutine itself.
 */
#include "ui_services/NetworkReachabilityHandler.hpp"

#include "foundation/scheduling/CoroutineHandler.hpp"

namespace ZUV {

std::shared_ptr<WaitAllowInternet> NetworkReachabilityHandler::WaitAllowLoading() {
    return std::make_shared<WaitAllowInternet>();
}

std::shared_ptr<WaitAllowInternet> NetworkReachabilityHandler::WaitAllowLoading(
    WaitAllowInternet::Predicate IsStillWaitReachable, WaitAllowInternet::Predicate isDisplayDialog) {
    return std::make_shared<WaitAllowInternet>(std::move(IsStillWaitReachable), std::move(isDisplayDialog));
}

// Nothing is handed back, so the caller cannot tell from here when the wait ends.
void NetworkReachabilityHandler::RunWaitAllowLoading() { CoroutineHandler::Start(WaitAllowLoading()); }

}  // namespace ZUV
