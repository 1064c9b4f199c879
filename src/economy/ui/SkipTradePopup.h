#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class Button;
class IConfigsService;
class IRewardedService;
class SkipWithGemsButton;

// Offers to skip a trade's wait for an ad or for gems, pointing at where it was opened from.
// A press anywhere but on its two buttons closes it on the next frame.
class SkipTradePopup final : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* AD_KEY = "AD_REWARDED_SKIP_TRADE_TIME";
    static constexpr const char* AD_LIMIT_KEY = "tr_generic_time";
    static constexpr const char* GEMS_KEY = "skip_trade_wait_time_hard_outcome";
    static constexpr const char* SOURCE = "trader:skip_progress";
    // How far the popup and its pointer move aside to make room for the ad button.
    static constexpr float AD_SHIFT_X = 60.0F;
    static constexpr float AD_SHIFT_Y = 50.0F;

    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::RectTransform> trianglePointer;
    engine::Ref<SkipWithGemsButton> skipWithGemsButton;
    engine::Ref<Button> skipWithAdButton;

    static void Describe(engine::Schema<SkipTradePopup>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IRewardedService& rewardedService, IConfigsService& configsService);
    void Setup(engine::Vector2 origin, std::function<void()> reward, int gemsCost);
    void Close();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void SkipWithAd();
    void SkipWithGems();
    void OnSkipped();
    std::function<void()> SkippedCallback();
    bool PressedOnAButton() const;

    IRewardedService* rewardedService_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    int gemsCost_ = 0;
    std::function<void()> reward_;
    bool closeNextFrame_ = false;
    engine::ScopedSubscription adClick_;
    engine::ScopedSubscription gemsClick_;
};

}  // namespace game
