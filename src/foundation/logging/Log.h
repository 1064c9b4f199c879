#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace game {

// The kinds of log entry the platform's log callback tells apart.
enum class LogType { Log, Warning, Error, Exception };

// The game's logging front: one operation per category, each writing one information entry
// to the engine log with the category's rich-text tag, or nothing for silenced categories.
class Log {
public:
    // Receives (condition, stack trace, type) of reported entries: the platform services' log
    // callback plugs in here. The engine keeps no stack traces, so the trace is empty.
    using Reporter = std::function<void(std::string_view, std::string_view, LogType)>;
    static void SetReporter(Reporter reporter);
    // Hands an entry the engine log already holds to the reporter.
    static void Report(std::string_view condition, LogType type);

    static void Message(std::string_view message);
    static void Info(std::string_view message);
    // "<b>[Error]</b> " with the exception's type and message, then reported as an exception.
    static void Exception(const std::exception& error);
    // Also handed to the reporter as a plain entry.
    static void Shop(std::string_view message);
    static void Cloud(std::string_view message);
    static void Migration(std::string_view message);
    static void State(std::string_view message);
    static void Scene(std::string_view message);
    static void Challenge(std::string_view message);

    // Silenced categories.
    static void Harvesting(std::string_view) {}
    static void Resource(std::string_view) {}
    static void Equipment(std::string_view) {}
    static void Inventory(std::string_view) {}
    static void Console(std::string_view) {}
    static void Analytics(std::string_view) {}
    static void Bonus(std::string_view) {}
};

}  // namespace game
