#pragma once

#include <string>

#include "engine/di/Injectable.h"
#include "engine/math/Color.h"
#include "ui/world/FloatingPulseInfo.h"

namespace game {

class ILocalizationService;
class ISounds;

// A power-up message over the player: the localized damage or speed text with the increase in
// percent, in the kind's colour and with the kind's sound as it appears.
class FloatingPowerInfo : public FloatingPulseInfo, public engine::IInjectable {
public:
    static constexpr const char* DAMAGE_POWER_UP_TEXT = "DAMAGE_POWER_UP_INFO";
    static constexpr const char* SPEED_POWER_UP_TEXT = "SPEED_POWER_UP_INFO";

    engine::Color speedColor = engine::Color::white;
    engine::Color damageColor = engine::Color::white;
    std::string speedTextSound;
    std::string damageTextSound;

    static void Describe(engine::Schema<FloatingPowerInfo>& s);

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(ILocalizationService& localizationService, ISounds& sounds);

    void Setup(float amount, bool damage, const engine::Transform* attachToObject);

protected:
    void OnPulseStarted() override;

private:
    std::string sound_;
    ILocalizationService* localizationService_ = nullptr;
    ISounds* sounds_ = nullptr;
};

}  // namespace game
