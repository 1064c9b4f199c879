#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "engine/format/TimeSpan.h"

namespace game {

// A named timing scope; closing it (destruction) ends the timed work.
class DiagnosisBlock {
public:
    DiagnosisBlock() = default;
    // `onClose` runs once, when the scope closes.
    explicit DiagnosisBlock(std::function<void()> onClose) : onClose_(std::move(onClose)) {}
    DiagnosisBlock(DiagnosisBlock&& other) noexcept : onClose_(std::exchange(other.onClose_, {})) {}
    DiagnosisBlock& operator=(DiagnosisBlock&&) = delete;
    // The empty block: closing it does nothing.
    static DiagnosisBlock Empty() { return {}; }
    bool IsEmpty() const { return !onClose_; }
    ~DiagnosisBlock() {
        if (onClose_) {
            onClose_();
        }
    }

private:
    std::function<void()> onClose_;
};

// Named timing scopes around loading steps.
class IDiagnosisService {
public:
    virtual ~IDiagnosisService() = default;
    virtual DiagnosisBlock Start(std::string_view sampleName) = 0;
    virtual void TrackLoadingTime() = 0;
    virtual void StopTracking() = 0;
    // The load time measured between the two calls above.
    virtual engine::TimeSpan GetLoadingTime() const = 0;
};

}  // namespace game
