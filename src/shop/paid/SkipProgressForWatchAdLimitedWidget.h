/*
 * Declares the button's template fields, its injected service and its hooks into the base widget.
 * The public fields are bound by name in Describe, and the overrides add the ad counter to the
 * base's set-up, subscriptions and click.
 */
#pragma once

#include <string>

#include "engine/schema/Schema.h"
#include "shop/paid/SkipProgressBaseWidget.h"

namespace engine {
class HorizontalLayoutGroup;
class Image;
}  // namespace engine

namespace game {

class IAnalyticsService;

// Takes a fixed time off per rewarded ad of the opener's limited placement; a VIP player's one
// ad takes all of it.
class SkipProgressForWatchAdLimitedWidget final : public SkipProgressBaseWidget {
public:
    // Set in the template.
    engine::Ref<engine::Text> remainingAdsText;
    engine::Ref<engine::Text> remainingTimeText;
    engine::Ref<engine::GameObject> remainingAdsHolder;
    engine::Ref<engine::GameObject> skipTextsHolder;
    engine::Ref<engine::GameObject> skipNowText;
    engine::Ref<engine::HorizontalLayoutGroup> panelHorizontalLayoutGroup;
    int defaultTopPadding = 0;
    // Ten less than defaultTopPadding unless the template sets either one.
    int hiddenRemainingTopPadding = -10;
    engine::Ref<engine::Image> panelBackground;
    // The four sprite strings cover two choices: counter displayed or hidden, and plain or
    // premium.
    std::string displayingRemainingBackgroundSprite;
    std::string hiddenRemainingBackgroundSprite;
    std::string displayingRemainingBackgroundPremiumSprite;
    std::string hiddenRemainingBackgroundPremiumSprite;

    static void Describe(engine::Schema<SkipProgressForWatchAdLimitedWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructAd(IAnalyticsService& analyticsService);

    void Setup(std::string startTime, int duration, const engine::Vector3& flyingResourcesTarget,
               std::string analyticsKey, std::string source, RewardAdData adData) override;
    void ClickPerformed() override;
    void RefreshRemainingAdsVisuals();
    int RemainingAds() const;

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    void Update() override;

private:
    bool CountMayShow(int remaining) const;
    void RefreshRemainingTimeText();

    // Not owned; ConstructAd sets it.
    IAnalyticsService* analyticsService_ = nullptr;
    // The two subscriptions redraw the counter, on the ads reset and on a VIP purchase.
    engine::ScopedSubscription timeReset_;
    engine::ScopedSubscription vipPurchased_;
};

}  // namespace game
