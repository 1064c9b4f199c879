#pragma once

#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"
#include "ui/dialogs/BaseFloatingExpandingWidget.h"

namespace game {

class ISceneService;
class ITimeService;
class IUIManager;

// The widget over the enhancer in the camp: it follows him while he is on screen, fading in
// and out once per change, and its button opens the enhancer.
class EnhancerFloatingExpandingWidget final : public BaseFloatingExpandingWidget,
                                              public engine::IInjectable {
public:
    static void Describe(engine::Schema<EnhancerFloatingExpandingWidget>& s) {
        s.Base<BaseFloatingExpandingWidget>();
    }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ITimeService& timeService, ISceneService& sceneService, IUIManager& uiManager);

    void ProcessTargetTracking(engine::Transform& target) override;
    void OnActionClicked() override;

    bool Visible() const { return visible_; }

protected:
    void OnDestroy() override;

private:
    void Fade(bool in);

    bool visible_ = false;
    engine::Tween fadeTween_;
};

}  // namespace game
