/*
 * Swaps the process's terminate handler for one that logs the current exception and then aborts.
 * Switching capture on saves the handler it replaces, and switching it off puts that one back.
 */
#include "engine/time/CrashReportHandler.h"

#include <cstdlib>
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::terminate_handler previousHandler = nullptr;
bool capturing = false;

// Rethrowing is how the type is recovered from the opaque pointer. A null pointer means
// std::terminate was reached with no exception being handled.
std::string Describe(const std::exception_ptr& error) {
    if (!error) {
        return "no exception";
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "an exception of unknown type";
    }
}

[[noreturn]] void ReportAndAbort() {
    log::Error("[CrashReport] The process ends on an uncaught error: " +
               Describe(std::current_exception()));
    std::abort();
}

}  // namespace

bool CrashReportHandler::CaptureExceptions() {
    return capturing;
}

void CrashReportHandler::SetCaptureExceptions(bool capture) {
    // Without this check a second switch-on would save ReportAndAbort as its own predecessor and
    // lose the original handler.
    if (capture == capturing) {
        return;
    }
    capturing = capture;
    if (capture) {
        previousHandler = std::set_terminate(ReportAndAbort);
    } else {
        std::set_terminate(previousHandler);
        previousHandler = nullptr;
    }
}

}  // namespace engine
