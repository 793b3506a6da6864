/*
 * Routes caught exceptions to CatchedException::Log and other thrown values directly to the engine
 * log.
 */
#include "foundation/utils/ExceptionLog.hpp"

#include <string>

#include "engine/Log.hpp"
#include "foundation/events/CatchedException.hpp"

namespace ZUV {

void ExceptionLog::LogException(const std::exception& e, std::string_view prefix) { CatchedException::Log(prefix, e); }

void ExceptionLog::LogCurrentException(std::string_view prefix) {
    try {
        // Rethrows the exception in flight to learn its type; outside a catch block this would
        // call std::terminate.
        throw;
    } catch (const std::exception& e) {
        LogException(e, prefix);
    } catch (...) {
        engine::Log::Exception(std::string(prefix) + " something that is not an exception was thrown", {});
    }
}

}  // namespace ZUV
