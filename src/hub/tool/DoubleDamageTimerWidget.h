#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/config/StoreProductTypeId.h"
#include "persistence/records/TimerData.h"
#include "player/behaviour/TimerWidget.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class IBoostsService;
class IConfigsService;
class IHarvestToolUpgrade;
class ISaveDataService;
class ISceneService;
class IStoreFacade;

// The damage boost's countdown on the HUD with the tool's icon and the multiplier; never shown
// once the endless boost is owned.
class DoubleDamageTimerWidget final : public TimerWidget {
public:
    engine::Ref<engine::Image> toolImage;
    engine::Ref<engine::Text> damageMultiplierText;

    static void Describe(engine::Schema<DoubleDamageTimerWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructBoost(IBoostsService& boostsService, ISceneService& sceneService,
                        IHarvestToolUpgrade& harvestToolUpgrade, ISaveDataService& saveDataService,
                        IConfigsService& configsService, IStoreFacade& storeFacade);

    void OnInit() override;
    void Process() override;

private:
    bool EndlessBoostOwned() const;
    void SetupFromBoost();
    void RefreshVisuals();
    void OnPurchased(StoreProductTypeId product);

    IBoostsService* boostsService_ = nullptr;
    IHarvestToolUpgrade* harvestToolUpgrade_ = nullptr;
    ISaveDataService* saveDataService_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    // The boost's seconds copied each frame: the widget reads a timer record it holds.
    TimerData timer_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
