#include "engine/core/Log.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>

#include "engine/core/RichText.h"

namespace engine {
namespace {

// Shows the rich-text tags as terminal styles on a terminal and leaves them out elsewhere (a
// file, a pipe); what observers and captures see keeps them as written.
class StderrSink : public ILogSink {
public:
    void Write(LogLevel level, std::string_view message) override {
        const char* tag = level == LogLevel::Error ? "E" : level == LogLevel::Warning ? "W" : "I";
        const std::string shown = RichTextForTerminal(message, terminal_);
        std::fprintf(stderr, "%s %.*s%s\n", tag, static_cast<int>(shown.size()), shown.data(),
                     terminal_ ? "\033[0m" : "");
    }

private:
    const bool terminal_ = isatty(fileno(stderr)) == 1;
};

StderrSink& DefaultSink() {
    static StderrSink sink;
    return sink;
}

ILogSink*& CurrentSink() {
    static ILogSink* sink = &DefaultSink();
    return sink;
}

// Server and transfer threads log too: one line at a time reaches the sink, and a line logged
// by a sink or an observer does not wait for itself.
std::recursive_mutex& LogMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

std::map<int, log::Observer>& Observers() {
    static std::map<int, log::Observer> observers;
    return observers;
}

}  // namespace

namespace log {

void Write(LogLevel level, std::string_view message) {
    std::map<int, Observer> observers;
    {
        const std::lock_guard lock(LogMutex());
        CurrentSink()->Write(level, message);
        if (Observers().empty()) {
            return;
        }
        observers = Observers();  // observers may detach while being told
    }
    for (auto& [id, observer] : observers) {
        observer(level, message);
    }
}

void Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

ILogSink* SetSink(ILogSink* sink) {
    const std::lock_guard lock(LogMutex());
    ILogSink* previous = CurrentSink();
    CurrentSink() = sink ? sink : &DefaultSink();
    return previous;
}

int AddObserver(Observer observer) {
    const std::lock_guard lock(LogMutex());
    static int nextId = 1;
    Observers().emplace(nextId, std::move(observer));
    return nextId++;
}

void RemoveObserver(int id) {
    const std::lock_guard lock(LogMutex());
    Observers().erase(id);
}

}  // namespace log

LogCapture::LogCapture() : previous_(log::SetSink(this)) {}

LogCapture::~LogCapture() {
    log::SetSink(previous_);
}

void LogCapture::Write(LogLevel level, std::string_view message) {
    entries_.push_back({level, std::string(message)});
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.level == level && e.message.find(fragment) != std::string::npos;
    });
}

int LogCapture::Count(std::string_view fragment) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.message.find(fragment) != std::string::npos;
    }));
}

}  // namespace engine
