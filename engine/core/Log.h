#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

// Where the game's log lines end up. The default sink prints to stderr; tests capture.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

namespace log {
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Write(LogLevel level, std::string_view message);

// Replaces the process sink; nullptr restores the default. Returns the previous sink.
ILogSink* SetSink(ILogSink* sink);

// Observers see every line (error logs, crash keys) whatever the sink.
using Observer = std::function<void(LogLevel, std::string_view)>;
int AddObserver(Observer observer);
void RemoveObserver(int id);
}  // namespace log

// Collects every line while alive and restores the previous sink afterwards.
class LogCapture : public ILogSink {
public:
    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(LogLevel level, std::string_view message) override;
    const std::vector<LogEntry>& Entries() const { return entries_; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear() { entries_.clear(); }

private:
    ILogSink* previous_;
    std::vector<LogEntry> entries_;
};

}  // namespace engine
