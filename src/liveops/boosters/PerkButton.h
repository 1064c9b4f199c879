#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "persistence/dialogs/ExpandableInternetButton.h"

namespace engine {
class GameObject;
}

namespace game {

class IFeatureUnlocks;
class IPerkService;
class ITimeService;
class IUIManager;
class MapTypeProvider;

// The HUD feature panel's way to the booster screen: shown in the hubs and the tutorial zone
// once expeditions are unlocked; a red dot, and first place in the panel, while a perk can be
// bought and the game is online.
class PerkButton final : public ExpandableInternetButton {
public:
    static constexpr int kAvailableOrder = 0;
    static constexpr int kIdleOrder = 100;

    engine::Ref<engine::GameObject> notificationObject;

    static void Describe(engine::Schema<PerkButton>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructPerk(IPerkService& perkService, IUIManager& uiManager,
                       IFeatureUnlocks& featureUnlocks, ITimeService& timeService,
                       MapTypeProvider& mapTypeProvider);

    bool ShouldShow() const;
    void CheckShowState();
    void UpdateNotification();
    void ClickPerformed() override;
    void UpdateView() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    IPerkService* perkService_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    IFeatureUnlocks* featureUnlocks_ = nullptr;
    ITimeService* timeService_ = nullptr;
    MapTypeProvider* mapTypeProvider_ = nullptr;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
