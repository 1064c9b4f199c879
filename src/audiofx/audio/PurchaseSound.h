#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/audiofx/Events.h"

namespace game {

class ISounds;

// The purchase dialog's result sound: one for a success, another for every failure.
class PurchaseSound final : public engine::Component, public engine::IInjectable {
public:
    SoundEventKey PurchaseSuccessSoundSE;
    SoundEventKey PurchaseFailSoundSE;

    static void Describe(engine::Schema<PurchaseSound>& s);
    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(ISounds& sounds);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ISounds* sounds_ = nullptr;
    engine::ScopedSubscription purchase_;
};

}  // namespace game
