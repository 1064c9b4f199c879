#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Button.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class IInventory;
class ILocalizationService;
class IRewardedService;
class IShopManager;
class IUIManager;
class PaidGetResourceDialog;
class ResourceBaseConfig;

// Buys the missing amount of a resource for gems: the price was set by the dialog, the amount
// is what the price buys at the resource's gem price, rounded up.
class GetResourcesForGemsWidget final : public Button {
public:
    // Set in the template.
    engine::Ref<engine::Image> resourceIcon;
    engine::Ref<engine::Text> getAmountText;
    engine::Ref<engine::Text> gemAmountText;
    float warningTextLifetime = 2.0F;
    std::vector<engine::Ref<engine::GameObject>> tintObjects;

    engine::Event<> OnResourcesFlightOver;

    static void Describe(engine::Schema<GetResourcesForGemsWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Button::Construct;
    void Construct(IRewardedService& rewardedService, IInventory& inventory,
                   IShopManager& shopManager, ILocalizationService& localizationService,
                   IUIManager& uiManager);

    // The dialog whose completion greys the button.
    void AttachTo(PaidGetResourceDialog& dialog);
    void Setup(std::shared_ptr<const ResourceBaseConfig> resourceConfig,
               const engine::Vector3& flyingResourcesTarget, std::string analyticsKey,
               std::string source, int rewardCostAmount);
    void SetButtonInteractability(bool state);
    void ClickPerformed() override;

    int RewardCostAmount() const { return rewardCostAmount_; }
    int AmountBought() const;

private:
    void ReceiveReward();
    void HandleCanNotAfford();
    void RefreshTint();

    IRewardedService* rewardedService_ = nullptr;
    IInventory* inventory_ = nullptr;
    IShopManager* shopManager_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    engine::Ref<PaidGetResourceDialog> dialog_;
    engine::ScopedSubscription completed_;
    std::shared_ptr<const ResourceBaseConfig> resourceConfig_;
    engine::Vector3 flyingResourcesTarget_;
    std::string analyticsKey_;
    std::string source_;
    int rewardCostAmount_ = 0;
};

}  // namespace game
