#pragma once

#include "engine/di/Injectable.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"
#include "ui/dialogs/BaseFloatingExpandingWidget.h"

namespace game {

// The button floating over the merchant: a tap opens the merchant's screen; it fades out while
// the merchant is off screen and back in over it.
class MerchantFloatingExpandingWidget final : public BaseFloatingExpandingWidget,
                                              public engine::IInjectable {
public:
    static constexpr float FADE_DURATION = 0.15F;

    static void Describe(engine::Schema<MerchantFloatingExpandingWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ITimeService& timeService, ISceneService& sceneService, IUIManager& uiManager);

    void OnActionClicked() override;
    void ProcessTargetTracking(engine::Transform& target) override;

    bool Visible() const { return visible_; }

protected:
    void OnDestroy() override;

private:
    void Fade(bool in);

    bool visible_ = false;
    engine::Tween fadeTween_;
};

}  // namespace game
