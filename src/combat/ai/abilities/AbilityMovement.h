#pragma once

namespace game {

class ActorView;
class IActorLocomotion;
class IAINavigation;

// The enemy's walking while an ability runs: held where it stands, then handed back to its
// path following and its default walk cycle.
class AbilityMovement {
public:
    void Fetch(const ActorView& view);
    void Hold() const;
    void Release() const;
    // Hands the walking back without a prior hold through this object.
    static void ReleaseFrom(const ActorView& view);

private:
    IAINavigation* navigation_ = nullptr;
    IActorLocomotion* actorLocomotion_ = nullptr;
};

}  // namespace game
