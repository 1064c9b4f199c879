#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/shop/IPaidSkipDialogs.h"
#include "foundation/contracts/shop/RewardAdData.h"
#include "shop/paid/PaidDialogBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class GetResourcesForGemsWidget;
class GetResourcesForWatchAdLimitedWidget;
class IInventory;
class ISceneService;
class ResourceBaseConfig;

// Offers the amount of one resource an action still lacks: a small amount for a limited
// rewarded ad, the whole rest for gems. Held against needed fills the bar.
class PaidGetResourceDialog final : public PaidDialogBase {
public:
    // Set in the template.
    engine::Ref<engine::Text> progressBarText;
    engine::Ref<GetResourcesForWatchAdLimitedWidget> getResourcesForWatchAdLimitedLimitedWidget;
    engine::Ref<engine::Image> progressBarResourceIcon;
    engine::Ref<GetResourcesForGemsWidget> getForGemsWidget;

    static void Describe(engine::Schema<PaidGetResourceDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructGetResource(IConfigsService& configsService, IInventory& inventory,
                              ISceneService& sceneService);

    // False (logged, nothing set up) for a resource without a configuration: the opener then
    // opens nothing.
    bool Setup(PaidGetResourceRequest request);

    bool IsCompleted() const;
    bool IsProgressBarCompleted() const override;
    int MissingAmount() const;
    int Held() const;
    int TotalAmountNeeded() const { return totalAmountNeeded_; }
    const RewardAdData& AdData() const { return adData_; }

protected:
    void Refresh() override;

private:
    void RefreshProgressBar();
    void SetupGetWithGemsButtons();
    void HandleOnResourcesFlightOver();
    engine::Vector3 IconPosition() const;
    void Unsubscribe();

    IConfigsService* configsService_ = nullptr;
    IInventory* inventory_ = nullptr;
    std::shared_ptr<const ResourceBaseConfig> missingResourceConfig_;
    int totalAmountNeeded_ = 0;
    RewardAdData adData_;
    std::string getForGemsAnalyticKey_;
    std::string source_;
    std::function<void()> onResourceGet_;
    engine::ScopedSubscription sceneChange_;
    engine::ScopedSubscription gemsArrived_;
    engine::ScopedSubscription adArrived_;
};

}  // namespace game
