/*
 * Puts a category's rich-text tag before a message and writes the result to the engine log at
 * information level, exceptions included. Exception and Shop also pass the untagged text to one
 * process-wide reporter.
 */
#include "foundation/logging/Log.h"

#include "engine/core/Log.h"
#include "engine/di/TypeName.h"

namespace game {
namespace {

Log::Reporter& CurrentReporter() {
    static Log::Reporter reporter;
    return reporter;
}

void Tagged(std::string_view prefix, std::string_view message) {
    std::string text(prefix);
    text += message;
    Log::Message(text);
}

}  // namespace

void Log::SetReporter(Reporter reporter) {
    CurrentReporter() = std::move(reporter);
}

// Calling an empty std::function throws std::bad_function_call, so without a reporter the entry is
// dropped here.
void Log::Report(std::string_view condition, LogType type) {
    if (CurrentReporter()) {
        CurrentReporter()(condition, "", type);
    }
}

void Log::Message(std::string_view message) {
    engine::log::Info(message);
}

void Log::Info(std::string_view message) {
    Tagged("<b>[Info]</b> ", message);
}

void Log::Exception(const std::exception& error) {
    // typeid on a polymorphic reference yields the dynamic type, so a std::runtime_error is logged
    // under its own name and not as std::exception.
    Tagged("<b>[Error]</b> ", engine::QualifiedName(typeid(error)) + ": " + error.what());
    Report(error.what(), LogType::Exception);
}

void Log::Shop(std::string_view message) {
    Tagged("<b>[Shop]</b> ", message);
    Report(message, LogType::Log);
}

void Log::Cloud(std::string_view message) {
    Tagged("<b><color=yellow>[Cloud]</color></b> ", message);
}

void Log::Migration(std::string_view message) {
    Tagged("<b><color=red>[Migrate]</color></b> ", message);
}

void Log::State(std::string_view message) {
    Tagged("<b>[State]</b> ", message);
}

void Log::Scene(std::string_view message) {
    Tagged("<b>[Scene]</b> ", message);
}

void Log::Challenge(std::string_view message) {
    Tagged("<b>[Challenge]</b> ", message);
}

}  // namespace game
