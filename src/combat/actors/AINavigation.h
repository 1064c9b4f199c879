#pragma once

#include "combat/actors/ActorComponent.h"
#include "combat/actors/IAINavigation.h"
#include "engine/navigation/PathFollower.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/states/IProcessable.h"

namespace game {

class CharacterConfig;
class INavigationService;

// Walks the actor with the path follower on its object: destination, speed and turning, and a
// reported speed that follows the real one at a rate of 15 per second. The follower is only
// switched on or off while the scene has a path-finding graph.
class AINavigation final : public ActorComponent, public IAINavigation, public IProcessable {
public:
    static constexpr float kSpeedFollowRate = 15.0F;

    static void Describe(engine::Schema<AINavigation>&) {}

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(INavigationService& navigationService);

    float Speed() const override { return speed_; }
    engine::Vector3 Velocity() const override;
    float MaxSpeed() const override;
    void SetSpeed(float speed) override;
    void ResetSpeed() override { SetSpeed(defaultSpeed_); }
    // Off stops on the spot: the destination becomes where the actor stands.
    void SetEnabled(bool value) override;
    void SetDefaultSpeed(float speed) override { defaultSpeed_ = speed; }

    engine::PathFollower* Path() const override { return pathFollower_.Get(); }
    bool DestinationReached() const override;
    void MoveTo(const engine::Vector3& position) override;
    void Stop() override;
    void SetRotationSpeed(float speed) override;
    void ResetRotationSpeed() override { SetRotationSpeed(defaultRotationSpeed_); }
    void Freeze(bool value) override;

    void Process(float& deltaTime) override;

    float DefaultSpeed() const { return defaultSpeed_; }

protected:
    void OnInit(ActorView& actorView) override;
    void OnStateChanged(bool value) override { SwitchFollower(value); }

private:
    void SwitchFollower(bool value);

    float speed_ = 0.0F;
    float defaultSpeed_ = 0.0F;
    float defaultRotationSpeed_ = 0.0F;
    engine::Ref<engine::PathFollower> pathFollower_;
    const CharacterConfig* config_ = nullptr;
    INavigationService* navigationService_ = nullptr;
};

}  // namespace game
