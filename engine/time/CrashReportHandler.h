#pragma once

namespace engine {

// The process's crash report handler. While it captures exceptions, an exception that ends the
// process (std::terminate, such as one thrown out of a noexcept function) is written to the log
// as an error before the process aborts, so the run's log says why it stopped. The platform
// switches capture on at start; switching it off hands std::terminate back to the handler
// that was there before.
class CrashReportHandler {
public:
    static bool CaptureExceptions();
    static void SetCaptureExceptions(bool capture);
};

}  // namespace engine
