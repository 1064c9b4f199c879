#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/world/IDefendZone.h"

namespace game {

// An area the player holds until it completes. Activating it switches on its start objects;
// completing it switches its completion objects, ends the run and puts the zone away for good.
class DefendZone : public engine::Component, public IDefendZone {
public:
    std::vector<engine::Ref<engine::GameObject>> startObjects;
    std::vector<engine::Ref<engine::GameObject>> objectsToEnableOnComplete;
    std::vector<engine::Ref<engine::GameObject>> objectsToDisableOnComplete;

    static void Describe(engine::Schema<DefendZone>& s);

    void Activate() override;
    void AutoComplete() override;
    // Clears the activated state and raises OnDeactivated; nothing when not activated.
    void Deactivate();
    bool IsActive() const { return active_; }

    engine::Event<>& OnActivated() override { return onActivated_; }
    engine::Event<>& OnDeactivated() override { return onDeactivated_; }
    engine::Event<>& OnCompleted() override { return onCompleted_; }

private:
    bool active_ = false;
    engine::Event<> onActivated_;
    engine::Event<> onDeactivated_;
    engine::Event<> onCompleted_;
};

}  // namespace game
