#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/RecentRecords.h"

namespace engine {

// The device's vibration motor, played by named preset ("mediumImpact"). A global switch turns
// it off; every play is recorded either way, with whether it was felt.
class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void Play(std::string_view preset) = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

// A headless device has no motor: plays are only recorded (the latest kPlaysKept at least).
class RecordingHaptics final : public IHaptics {
public:
    struct Played {
        std::string preset;
        bool felt = false;
        bool operator==(const Played&) const = default;
    };

    static constexpr std::size_t kPlaysKept = 1024;

    // An empty preset name is logged and recorded as not felt.
    void Play(std::string_view preset) override;
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    const std::vector<Played>& Plays() const { return plays_.Kept(); }

private:
    bool enabled_ = true;
    RecentRecords<Played> plays_{kPlaysKept};
};

}  // namespace engine
