#pragma once

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

class ISounds;

// Lowers the music as the player comes near this object (a radio, a loud machine) and lets
// it back up when the object turns on or off.
class MusicVolumeAdjusterObject final : public engine::Component, public engine::IInjectable {
public:
    static void Describe(engine::Schema<MusicVolumeAdjusterObject>&) {}
    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(ISounds& sounds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Reset();

    ISounds* sounds_ = nullptr;
};

}  // namespace game
