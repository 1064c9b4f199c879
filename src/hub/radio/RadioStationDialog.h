#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace game {

class ISceneService;
class RadioButton;
class RadioStationContactWidget;

// The radio: one contact per camp service, each shown once its service is there; its contacts
// appear one after the other as it opens.
class RadioStationDialog final : public Dialog {
public:
    engine::Ref<RadioButton> radioButton;
    engine::Ref<Button> closeButtonSecondary;
    std::vector<engine::Ref<RadioStationContactWidget>> contactWidgets;
    engine::AnimationCurve openAnimationCurve{{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}};
    float elementsAppearDelay = 0.05f;
    float elementsAppearDuration = 0.25f;
    float animationStartOffsetDelay = 0.1f;

    static void Describe(engine::Schema<RadioStationDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& sceneService);

    const std::vector<engine::Ref<RadioStationContactWidget>>& ContactWidgets() const {
        return contactWidgets;
    }
    // The HUD button's dot.
    void RefreshNotification();

protected:
    void BeforeOpen() override;

private:
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
