#pragma once

#include <optional>
#include <vector>

#include "economy/trading/TradeData.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class IConfigsService;
class ILocalizationService;
class ITradeService;
class MissingItemInfoWidget;
class ProgressBar;

// The reward of one trade, its cost against the stock while it is not running, and its
// progress while it runs.
class TraderOfferWidgetContent final : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<engine::Image> rewardImage;
    engine::Ref<engine::Image> claimRewardImage;
    engine::Ref<engine::GameObject> progressPanel;
    engine::Ref<engine::GameObject> requirementsPanel;
    engine::Ref<engine::Text> rewardAmount;
    engine::Ref<engine::Text> claimRewardAmount;
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<engine::Text> tradeProgressText;
    std::vector<engine::Ref<MissingItemInfoWidget>> offerRequirements;

    static void Describe(engine::Schema<TraderOfferWidgetContent>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ITradeService& tradeService, IConfigsService& configsService,
                   ILocalizationService& localization);

    void Setup(const TradeData& trade);
    // The progress panel follows the running state.
    void FixedUpdate() override;

private:
    void RefreshRequirements();
    // Directly on setup, animated in the fixed steps.
    void RefreshProgress(bool direct);

    ITradeService* tradeService_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    std::optional<TradeData> tradeData_;
};

}  // namespace game
