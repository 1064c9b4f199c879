#pragma once

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/world/IDefendZone.h"
#include "ui/popups/ICompletable.h"
#include "ui/popups/ModularPopupHandler.h"

namespace game {

// Activates a defend zone on the primary click and hides the popup. While the zone runs the
// popup's trigger object is off; a completed zone leaves it off for good.
class ModularPopupStartDefendZone : public ModularPopupHandler, public ICompletable {
public:
    engine::Ref<IDefendZone> defendZone;
    engine::Ref<engine::GameObject> modularPopupTrigger;

    static void Describe(engine::Schema<ModularPopupStartDefendZone>& s);
    void InjectFrom(engine::IInstantiator&) override {}

    engine::Event<>& OnComplete() override { return onComplete_; }
    // Completes the zone at once; nothing once it completed.
    void Complete() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetTriggerActive(bool active);

    engine::Ref<Button> primaryButton_;
    engine::Event<> onComplete_;
    // A zone completes once: a repeated completion is not told again.
    bool zoneCompleted_ = false;
    engine::ScopedSubscription click_;
    engine::ScopedSubscription activated_;
    engine::ScopedSubscription deactivated_;
    engine::ScopedSubscription completed_;
};

}  // namespace game
