/*
 * Collects error entries from an engine log observer into one growing string, until the observer
 * is removed.
 */
#include "foundation/logging/ErrorLogs.h"

namespace game {

ErrorLogs::ErrorLogs() {
    errors_.reserve(5000);
    // The engine log carries no stack traces.
    observer_ = engine::log::AddObserver(
        [this](engine::LogLevel level, std::string_view text) { OnLogEntry(level, text, ""); });
}

ErrorLogs::~ErrorLogs() {
    Dispose();
}

// Zeroing the id makes a repeated call do nothing, so Dispose followed by the destructor removes
// the observer once.
void ErrorLogs::Dispose() {
    if (observer_ != 0) {
        engine::log::RemoveObserver(observer_);
        observer_ = 0;
    }
}

std::string ErrorLogs::GetErrors() const {
    return errors_.empty() ? "No errors" : errors_;
}

void ErrorLogs::OnLogEntry(engine::LogLevel level, std::string_view text,
                           std::string_view stackTrace) {
    if (level != engine::LogLevel::Error) {
        return;
    }
    errors_ += text;
    errors_ += "\nStacktrace: ";
    // substr clamps the count, so a shorter or empty trace is appended whole.
    errors_ += stackTrace.substr(0, kStackTraceLength);
}

}  // namespace game
