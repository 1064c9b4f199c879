#include "platform/sdk/VantrelDebug.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/schema/JsonWriter.h"

namespace game {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0U) == 0x80U;
}

// The first `count` code points of the text.
std::string FirstCharacters(const std::string& text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[i]))) {
            if (seen == count) {
                return text.substr(0, i);
            }
            ++seen;
        }
    }
    return text;
}

}  // namespace

VantrelDebug::VantrelDebug(Sender send, SceneName activeScene, Clock unscaledTime)
    : send_(std::move(send)),
      activeScene_(std::move(activeScene)),
      unscaledTime_(std::move(unscaledTime)) {}

std::size_t VantrelDebug::Characters(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return !IsContinuation(static_cast<unsigned char>(c));
    }));
}

VantrelDebug::VantrelUnityException VantrelDebug::Trimmed(std::string scene, std::string message,
                                                          std::string stackTrace) {
    const long long sceneLength = static_cast<long long>(Characters(scene));
    const long long messageLength = static_cast<long long>(Characters(message));
    const long long total =
        sceneLength + messageLength + static_cast<long long>(Characters(stackTrace));
    const long long max = static_cast<long long>(kMaxCharacters);
    if (total > max) {
        const long long room = max - sceneLength;
        if (room - messageLength < 1) {
            message = FirstCharacters(message, static_cast<std::size_t>(std::max(room, 0LL)));
            stackTrace.clear();
        } else {
            stackTrace =
                FirstCharacters(stackTrace, static_cast<std::size_t>(room - messageLength));
        }
    }
    return {std::move(scene), std::move(message), std::move(stackTrace)};
}

std::string VantrelDebug::ToJson(const VantrelUnityException& record) {
    engine::JsonWriter out(record.scene.size() + record.exception.size() +
                           record.stackTrace.size() + 64);
    out.BeginObject();
    out.Key("scene");
    out.String(record.scene);
    out.Key("exception");
    out.String(record.exception);
    out.Key("stackTrace");
    out.String(record.stackTrace);
    out.EndObject();
    return std::move(out).Take();
}

void VantrelDebug::LogCallback(const std::string& condition, const std::string& stackTrace,
                               LogType type) {
    if (type != LogType::Exception || flushing_) {
        return;
    }
    VantrelUnityException record =
        Trimmed(activeScene_ ? activeScene_() : std::string(), condition, stackTrace);
    if (std::find(exceptionList_.begin(), exceptionList_.end(), record) == exceptionList_.end()) {
        exceptionList_.push_back(std::move(record));
    }
    const double now = unscaledTime_ ? unscaledTime_() : 0.0;
    if (now - lastEventTimestamp_ <= kQuietSeconds) {
        return;
    }
    lastEventTimestamp_ = now;
    Flush();
}

void VantrelDebug::Flush() {
    flushing_ = true;
    std::vector<VantrelUnityException> sending = std::move(exceptionList_);
    exceptionList_.clear();
    for (const VantrelUnityException& record : sending) {
        try {
            send_("unity_exception", ToJson(record));
        } catch (const std::exception& error) {
            engine::log::Warning(std::string("[Vantrel] an exception report was not sent: ") +
                                 error.what());
        }
    }
    flushing_ = false;
}

}  // namespace game
