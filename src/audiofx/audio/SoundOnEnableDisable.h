#pragma once

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/audiofx/Events.h"

namespace game {

class ISounds;

// A sound when the object turns on and another when it turns off, at the object or flat.
class SoundOnEnableDisable final : public engine::Component, public engine::IInjectable {
public:
    SoundEventKey onEnable;
    SoundEventKey onDisable;
    bool is3D = true;

    static void Describe(engine::Schema<SoundOnEnableDisable>& s);
    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(ISounds& sounds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Play(const SoundEventKey& sound);

    ISounds* sounds_ = nullptr;
};

}  // namespace game
