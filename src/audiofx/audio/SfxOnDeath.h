#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/audiofx/Events.h"

namespace game {

class IDamageable;
class ISounds;

// A sound at the object when the first damageable in it or its children dies; listens only
// while enabled.
class SfxOnDeath final : public engine::Component, public engine::IInjectable {
public:
    SoundEventKey sound;

    static void Describe(engine::Schema<SfxOnDeath>& s);
    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(ISounds& sounds);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ISounds* sounds_ = nullptr;
    IDamageable* damageable_ = nullptr;
    engine::ScopedSubscription death_;
};

}  // namespace game
