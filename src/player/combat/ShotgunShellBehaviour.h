#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class CombatWeaponVisual;

// The shotgun's pump, worked by the player's shoot clip: "PullSlide" pulls the slide back and
// ejects a shell, "ReleaseSlide" sends the slide forward again.
class ShotgunShellBehaviour final : public engine::Component {
public:
    static constexpr const char* kPullSlide = "PullSlide";
    static constexpr const char* kReleaseSlide = "ReleaseSlide";
    static constexpr const char* kNoPlayer =
        "[ShotgunShellBehaviour] No player in the scene: the pump does not move";

    engine::Ref<engine::ParticleSystem> shellVfx;
    engine::Ref<CombatWeaponVisual> weaponVisual;

    static void Describe(engine::Schema<ShotgunShellBehaviour>& s);

    void AnimationEvent(const std::string& eventName);

protected:
    // The player's events are taken once the scene is ready, so a model made while the scene
    // loads finds the player too.
    void Awake() override;
    void OnDestroy() override { playerEvents_.Reset(); }

private:
    void ListenToPlayer();

    engine::ScopedSubscription playerEvents_;
};

}  // namespace game
