/*
 * Turns the client library's format texts into plain lines and sends them through the same three
 * methods the kit uses. Debug and info texts both end in Info, so only warnings and errors keep a
 * level of their own.
 */
#include "persistence/starter/VantrelLogger.h"

#include <charconv>

#include "foundation/logging/Log.h"
#include "persistence/backend/SecretScrubber.h"

namespace game {
namespace {

// Copies the format from left to right and never rescans inserted arguments. With the single
// argument "3", "{0} of {1}" becomes "3 of {1}".
std::string FormatText(std::string_view format, const std::vector<std::string>& args) {
    std::string text;
    text.reserve(format.size());
    std::size_t at = 0;
    while (at < format.size()) {
        const char c = format[at];
        // Doubled braces are tested before placeholders, so "{{0}}" gives "{0}" and takes no
        // argument.
        if ((c == '{' || c == '}') && at + 1 < format.size() && format[at + 1] == c) {
            text += c;
            at += 2;
            continue;
        }
        const std::size_t close = c == '{' ? format.find('}', at) : std::string_view::npos;
        if (close != std::string_view::npos) {
            const std::string_view digits = format.substr(at + 1, close - at - 1);
            std::size_t index = 0;
            const auto [end, error] =
                std::from_chars(digits.data(), digits.data() + digits.size(), index);
            // The whole text between the braces must be a number: "{0:x}" stops at the colon and
            // is copied as written.
            if (!digits.empty() && error == std::errc() && end == digits.data() + digits.size() &&
                index < args.size()) {
                text += args[index];
                at = close + 1;
                continue;
            }
        }
        text += c;
        ++at;
    }
    return text;
}

}  // namespace

void VantrelLogger::Info(std::string_view message) {
    engineLog_.Info(message);
}

void VantrelLogger::Warning(std::string_view message) {
    engineLog_.Warning(message);
}

void VantrelLogger::Error(std::string_view message) {
    engineLog_.Error(message);
    // The report does not pass through engineLog_, so the message is scrubbed here.
    Log::Report(gamekit::ScrubSecrets(message), LogType::Exception);
}

void VantrelLogger::DebugFormat(std::string_view format, const std::vector<std::string>& args) {
    Info(FormatText(format, args));
}

void VantrelLogger::ErrorFormat(std::string_view format, const std::vector<std::string>& args) {
    Error(FormatText(format, args));
}

void VantrelLogger::InfoFormat(std::string_view format, const std::vector<std::string>& args) {
    Info(FormatText(format, args));
}

void VantrelLogger::WarnFormat(std::string_view format, const std::vector<std::string>& args) {
    Warning(FormatText(format, args));
}

}  // namespace game
