#pragma once

#include "engine/di/Injectable.h"
#include "engine/schema/Schema.h"
#include "hub/FadingFloatingWidget.h"

namespace game {

// The button floating over the merchant: a tap opens the merchant's screen; it fades out while
// the merchant is off screen and back in over it.
class MerchantFloatingExpandingWidget final : public FadingFloatingWidget,
                                              public engine::IInjectable {
public:
    static void Describe(engine::Schema<MerchantFloatingExpandingWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ITimeService& timeService, ISceneService& sceneService, IUIManager& uiManager);

    void OnActionClicked() override;
};

}  // namespace game
