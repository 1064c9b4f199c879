#pragma once

#include "economy/ui/TraderDialog.h"
#include "engine/schema/Schema.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class ILocalizationService;
class ITimeService;
class ITradeOffersCreator;

// The train's own instance of the trade list, with a countdown to the day's next set. Whether
// it is open and its closed event are what the train reads.
class TrainDialog final : public TraderDialog {
public:
    static constexpr const char* NEW_OFFERS_KEY = "NEW_OFFERS_IN";

    engine::Ref<engine::Text> resetTimeText;

    TrainDialog() { tradeType = TradeType::Train; }
    static void Describe(engine::Schema<TrainDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructTrain(ITimeService& timeService, ITradeOffersCreator& offersCreator,
                        ISceneService& sceneService, ILocalizationService& localization);

    // A new day's set while open lays the rows out again, without animation.
    void RefreshTradesNoAnimation();
    void Process(float deltaTime) override;

private:
    ITimeService* timeService_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    engine::SubscriptionBag trainSubscriptions_;
};

}  // namespace game
