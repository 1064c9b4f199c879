#pragma once

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

class ISounds;

// Switches the music to the nests' setting while its object is active.
class ZombieNestMusicAdjuster final : public engine::Component, public engine::IInjectable {
public:
    static void Describe(engine::Schema<ZombieNestMusicAdjuster>&) {}

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISounds& sounds) { sounds_ = &sounds; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ISounds* sounds_ = nullptr;
};

}  // namespace game
