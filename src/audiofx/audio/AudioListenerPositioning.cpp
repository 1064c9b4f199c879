/*
 * Moves its own object to a followed transform in LateUpdate. The target is chosen again only when
 * the player instance or the cinematic state differs from the last one seen, which keeps the
 * camera search out of ordinary frames. Between choices the remembered reference is followed, and
 * with no target the object stays where it is.
 */
#include "audiofx/audio/AudioListenerPositioning.h"

#include "engine/camera/Camera.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "player/behaviour/PlayerBehaviour.h"

namespace game {

void AudioListenerPositioning::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &AudioListenerPositioning::Construct);
}

void AudioListenerPositioning::Construct(ICinematicsService& cinematicsService) {
    cinematicsService_ = &cinematicsService;
}

void AudioListenerPositioning::ChooseTarget(bool showingCinematic) {
    // Cleared first, so a cinematic with no enabled camera leaves no target rather than the old
    // one.
    followTarget_ = engine::Ref<engine::Transform>();
    if (showingCinematic) {
        for (engine::Camera* camera : GetWorld().FindObjectsOfType<engine::Camera>()) {
            if (camera->IsActiveAndEnabled()) {
                followTarget_ = camera->transform();
                return;
            }
        }
    } else if (PlayerBehaviour* player = PlayerBehaviour::Instance()) {
        followTarget_ = player->transform();
    } else if (ICameraBehaviour* camera = ICameraBehaviour::Instance()) {
        followTarget_ = &camera->Rig();
    }
}

void AudioListenerPositioning::LateUpdate() {
    const bool showing = cinematicsService_ != nullptr && cinematicsService_->IsShowingCinematic();
    const PlayerBehaviour* player = PlayerBehaviour::Instance();
    // chosen_ forces the first choice: with no player and no cinematic, the remembered values
    // already equal the current ones.
    if (!chosen_ || player != previousPlayer_ || showing != previousIsShowingCinematic_) {
        ChooseTarget(showing);
        chosen_ = true;
        previousPlayer_ = player;
        previousIsShowingCinematic_ = showing;
    }
    if (engine::Transform* target = followTarget_.Get()) {
        transform()->SetPosition(target->Position());
        // The target's rotation is not followed, so the object stays aligned with the world axes.
        transform()->SetRotation(engine::Quaternion::identity);
    }
}

}  // namespace game
