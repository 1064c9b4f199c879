#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class CombatWeaponVisual;

// The shotgun's pump, worked by the shoot clip of the character carrying the model:
// "PullSlide" pulls the slide back and ejects a shell, "ReleaseSlide" sends the slide forward.
class ShotgunShellBehaviour final : public engine::Component {
public:
    static constexpr const char* kPullSlide = "PullSlide";
    static constexpr const char* kReleaseSlide = "ReleaseSlide";
    static constexpr const char* kNoWeaponVisual =
        "[ShotgunShellBehaviour] No weaponVisual: the pump does not move";

    engine::Ref<engine::ParticleSystem> shellVfx;
    engine::Ref<CombatWeaponVisual> weaponVisual;

    static void Describe(engine::Schema<ShotgunShellBehaviour>& s);

    void AnimationEvent(const std::string& eventName);

protected:
    // The events reach the model through its visual, so each view's model hears only the
    // character it was given.
    void Awake() override;
    void OnDestroy() override { visualEvents_.Reset(); }

private:
    engine::ScopedSubscription visualEvents_;
};

}  // namespace game
