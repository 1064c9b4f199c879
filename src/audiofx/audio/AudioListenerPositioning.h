#pragma once

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/schema/Schema.h"

namespace game {

class ICinematicsService;
class PlayerBehaviour;

// Keeps the audio listener's object where the player hears from: on the active cinematic
// camera while a cinematic shows, else on the player, else on the game camera.
class AudioListenerPositioning final : public engine::Component, public engine::IInjectable {
public:
    static void Describe(engine::Schema<AudioListenerPositioning>&) {}
    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(ICinematicsService& cinematicsService);

    engine::Transform* FollowTarget() const { return followTarget_.Get(); }

protected:
    void LateUpdate() override;

private:
    void ChooseTarget(bool showingCinematic);

    ICinematicsService* cinematicsService_ = nullptr;
    bool previousIsShowingCinematic_ = false;
    const PlayerBehaviour* previousPlayer_ = nullptr;
    bool chosen_ = false;
    engine::Ref<engine::Transform> followTarget_;
};

}  // namespace game
