#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/platform/TextValues.h"
#include "ui/core/Dialog.h"
#include "ui/world/FloatingCurrencyInfo.h"
#include "ui/world/FloatingDamageInfo.h"
#include "ui/world/FloatingHealingInfo.h"
#include "ui/world/FloatingHealthbar.h"
#include "ui/world/FloatingInfo.h"
#include "ui/world/FloatingPowerInfo.h"

namespace game {

class FloatingInfoPool;
class ILocalizationService;
class IResourcePileFloatingInfo;
class ResourcePile;

// The entry point through which world, combat, player and economy code shows floating texts,
// hints and health bars. Each call takes a fresh element from the scene's floating-info pool,
// sets it up and hands it back; the element returns to the pool by deactivating itself. A
// scene without that pool (or without the kind in it) gets elements under the dialog itself.
class WorldDialog : public Dialog {
public:
    static constexpr const char* LOW_LEVEL_TEXT = "LOW_LEVEL";
    static constexpr const char* CANT_BE_HARVESTED_TEXT = "CANT_BE_HARVESTED";

    static void Describe(engine::Schema<WorldDialog>&) {}

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ILocalizationService& localization, std::vector<FloatingInfoPool*> pools);

    FloatingHealthbar& ShowHealthbar(IActorHealth& source, HealthbarRequest request);
    FloatingDamageInfo& ShowDamageText(std::int32_t amount, const engine::Transform& at,
                                       bool isCritical);
    FloatingCurrencyInfo& ShowCurrencyText(std::int32_t amount, const engine::Transform& at);
    // The localized "LOW_LEVEL" text with the level as its value; onComplete runs once it faded.
    FloatingInfo& ShowTooLowLevelInfo(std::int32_t requiredLevel, const engine::Vector3& at,
                                      std::function<void()> onComplete);
    FloatingInfo& ShowCantBeHarvested(const engine::Vector3& at, std::function<void()> onComplete);
    // The localized power-up text, its value the increase in percent, over the target.
    FloatingPowerInfo& ShowPowerInfo(float amount, bool isDamage, const engine::Transform& target);
    FloatingHealingInfo& ShowHealingInfo(float amount, const engine::Transform& target);
    // The pile's offer from the pool, set up for it; logged and none when the pool has none.
    IResourcePileFloatingInfo* ShowResourcePileInfo(ResourcePile& resourcePile);

private:
    template <typename T>
    T& Take(const char* name);
    std::string Localized(const char* key, const TextValues& values = {}) const;

    ILocalizationService* localization_ = nullptr;
    FloatingInfoPool* floatingInfoPool_ = nullptr;
    engine::IInstantiator* instantiator_ = nullptr;
};

}  // namespace game
