#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"
#include "ui/world/DamageText.h"
#include "ui/world/FloatingHealthbar.h"
#include "ui/world/FloatingInfo.h"

namespace game {

class ILocalizationService;

// The scene's layer of floating world elements: health bars, damage numbers and hints, each
// taken from a pool of its children (an inactive one, else a new child).
class WorldDialog : public Dialog {
public:
    static constexpr const char* LOW_LEVEL_TEXT = "LOW_LEVEL";
    static constexpr const char* DAMAGE_POWER_UP_TEXT = "DAMAGE_POWER_UP_INFO";
    static constexpr const char* SPEED_POWER_UP_TEXT = "SPEED_POWER_UP_INFO";

    static void Describe(engine::Schema<WorldDialog>&) {}

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ILocalizationService& localization);

    FloatingHealthbar& ShowHealthbar(IActorHealth& source, HealthbarRequest request);
    DamageText& ShowDamageText(std::int32_t amount, const engine::Transform& at, bool isCritical);
    // The localized "LOW_LEVEL" text with the level as its value; onComplete runs once it faded.
    FloatingInfo& ShowTooLowLevelInfo(std::int32_t requiredLevel, const engine::Vector3& at,
                                      std::function<void()> onComplete);
    // The localized power-up text, its value the increase in percent, over the target.
    FloatingInfo& ShowPowerInfo(float amount, bool isDamage, const engine::Transform& target);

private:
    template <typename T>
    T& Take(const char* name);

    ILocalizationService* localization_ = nullptr;
};

}  // namespace game
