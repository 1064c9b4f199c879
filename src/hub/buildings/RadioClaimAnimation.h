#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class IUIManager;
class RadioButton;

// Claiming the camp brings the radio: its HUD button flies in from the claim dialog's picture.
// Other buildings' claims leave it alone.
class RadioClaimAnimation : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<RadioButton> radioButton;

    static void Describe(engine::Schema<RadioClaimAnimation>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUIManager& uiManager);

protected:
    void Awake() override;
    void OnDestroy() override { claimed_.Reset(); }

private:
    void OnClaimed();

    IUIManager* uiManager_ = nullptr;
    engine::ScopedSubscription claimed_;
};

}  // namespace game
