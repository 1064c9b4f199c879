#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Turns errors of the running game into "unity_exception" events: at most one flush per five
// seconds of unscaled time, each distinct error once per flush; errors reported in the quiet
// period wait for the next one after it.
class VantrelDebug {
public:
    enum class LogType { Error, Assert, Warning, Log, Exception };

    struct VantrelUnityException {
        std::string scene;
        std::string exception;
        std::string stackTrace;
        bool operator==(const VantrelUnityException&) const = default;
    };

    static constexpr std::size_t kMaxCharacters = 9000;
    static constexpr double kQuietSeconds = 5.0;

    using Sender = std::function<void(const std::string& eventName, const std::string& context)>;
    using SceneName = std::function<std::string()>;
    using Clock = std::function<double()>;

    VantrelDebug(Sender send, SceneName activeScene, Clock unscaledTime);

    void LogCallback(const std::string& condition, const std::string& stackTrace, LogType type);

    // Scene, message and stack trace together stay within kMaxCharacters code points: the
    // stack trace goes first, then the message; a cut never splits a UTF-8 sequence.
    static VantrelUnityException Trimmed(std::string scene, std::string message,
                                         std::string stackTrace);
    static std::string ToJson(const VantrelUnityException& record);
    // Code points of a UTF-8 text.
    static std::size_t Characters(std::string_view text);

    const std::vector<VantrelUnityException>& Waiting() const { return exceptionList_; }

private:
    void Flush();

    Sender send_;
    SceneName activeScene_;
    Clock unscaledTime_;
    double lastEventTimestamp_ = 0.0;
    std::vector<VantrelUnityException> exceptionList_;
    // A send that logs an error must not report itself again.
    bool flushing_ = false;
};

}  // namespace game
