#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/di/Injectable.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class IAssets;
class ISounds;

// Fills an area with idle zombie groans: a copy of the facade's idle-zombie source at each
// offset, each playing a random idle clip and, while effects are on, a new one when it ends.
// Without clips or a source template nothing plays (one warning).
class ZombieIdleSound final : public engine::Component, public engine::IInjectable {
public:
    std::vector<engine::Vector3> zombieSoundPositions;

    static void Describe(engine::Schema<ZombieIdleSound>& s);
    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(ISounds& sounds, IAssets& assets);

    const std::vector<engine::Ref<engine::AudioSource>>& Sources() const { return audioSources_; }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Release();
    // False when there is nothing to play.
    bool PlayRandomClip(engine::AudioSource& source);

    ISounds* sounds_ = nullptr;
    IAssets* assets_ = nullptr;
    engine::Ref<engine::Transform> parentForOwners_;
    std::vector<engine::Ref<engine::AudioSource>> audioSources_;
};

}  // namespace game
