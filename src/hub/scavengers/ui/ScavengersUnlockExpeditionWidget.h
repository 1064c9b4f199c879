#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Text.h"
#include "ui/core/Widget.h"

namespace game {

class Button;
class ILocalizationService;
class IZonesFacade;
struct ScavengersLevelConfig;

// Shown in place of the upgrade rows while the level's zone is out of reach: names the zone
// and leads to it on the expedition map.
class ScavengersUnlockExpeditionWidget final : public Widget {
public:
    engine::Ref<engine::Text> expeditionToReachText;
    engine::Ref<Button> goToExpeditionButton;

    static void Describe(engine::Schema<ScavengersUnlockExpeditionWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IZonesFacade& zones, ILocalizationService& localization);

    void Setup(const ScavengersLevelConfig* levelConfig) { levelConfig_ = levelConfig; }
    // Without a level configuration nothing changes.
    void Refresh();
    bool IsVisible() const { return gameObject()->ActiveSelf(); }

private:
    void GoToExpedition();

    IZonesFacade* zones_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    const ScavengersLevelConfig* levelConfig_ = nullptr;
    engine::ScopedSubscription click_;
};

}  // namespace game
