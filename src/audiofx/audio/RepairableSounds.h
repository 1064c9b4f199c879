#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/audiofx/Events.h"

namespace game {

class ISounds;

// A repairable building's sounds at the building: each placed resource's count sound, and the
// assembly's completion (its own sound when overridden, else the table's).
class RepairableSounds final : public engine::Component, public engine::IInjectable {
public:
    SoundEventKey completeAssembly;
    bool overrideAssemblyCompleteSound = false;

    static void Describe(engine::Schema<RepairableSounds>& s);
    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(ISounds& sounds);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlayHere(const SoundEventKey& sound);

    ISounds* sounds_ = nullptr;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
