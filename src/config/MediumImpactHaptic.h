#pragma once

namespace engine {
class IHaptics;
}

namespace game {

class IConfigsService;

// The database's medium impact, felt on the device's motor. Without a haptics table nothing is
// felt and the holder's warning is logged once, not on every play.
class MediumImpactHaptic {
public:
    explicit MediumImpactHaptic(const char* noTableWarning) : noTableWarning_(noTableWarning) {}

    void Init(IConfigsService& configs, engine::IHaptics& haptics);
    // Before Init nothing is felt.
    void Play();

private:
    const char* noTableWarning_;
    IConfigsService* configs_ = nullptr;
    engine::IHaptics* haptics_ = nullptr;
    bool warned_ = false;
};

}  // namespace game
