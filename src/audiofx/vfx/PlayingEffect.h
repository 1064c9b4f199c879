#pragma once

#include "audiofx/vfx/ParticleController.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/IPooledEffects.h"

namespace game {

// A pooled copy asked for by address. It forgets its copy once stopped or put back, and leaves
// it alone once it turned itself off or was played again, so a later call cannot touch a copy
// that the pool has handed to someone else. A following copy
// goes back under the pool when stopped, so it finishes where it is even when what it
// followed is pooled.
class PlayingEffect final : public IPlayingEffect {
public:
    explicit PlayingEffect(engine::Transform* follow) : follow_(follow), following_(follow) {}

    // Once the template has loaded: plays a copy of `model` unless stopped meanwhile; a copy
    // whose transform to follow has gone goes straight back.
    void Start(ParticleController& model, const engine::Vector3& position);
    void Stop() override;
    void Put() override;

private:
    // Under the pool again, where it was.
    void Unfollow(ParticleController& copy);
    // Forgets the copy and hands it back unfollowed while it still plays for this handle;
    // null once it turned itself off or was played again for someone else.
    ParticleController* Release();

    engine::Ref<engine::Transform> follow_;
    bool following_ = false;
    bool cancelled_ = false;
    engine::Ref<ParticleController> copy_;
    unsigned copyPlays_ = 0;
    engine::Ref<engine::Transform> home_;
};

}  // namespace game
