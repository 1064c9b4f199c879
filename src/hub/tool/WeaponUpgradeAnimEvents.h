#pragma once

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

// Relays the upgrade clip's "OnUpgradeEvent" marker: the moment the celebrated tool changes.
class WeaponUpgradeAnimEvents final : public engine::Component,
                                      public engine::IAnimationEventReceiver {
public:
    engine::Event<> OnUpgraded;

    static void Describe(engine::Schema<WeaponUpgradeAnimEvents>& s);

    bool OnAnimationEvent(const engine::AnimationEvent& event) override;
    void OnUpgradeEvent() { OnUpgraded.Raise(); }
};

}  // namespace game
