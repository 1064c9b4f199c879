#pragma once

#include "combat/ai/AbilityConditional.h"
#include "engine/behaviour/SharedVariable.h"
#include "engine/di/Injectable.h"

namespace game {

class IAbilityOwner;
class IBuildingVisibilityService;
class ICombat;

// Tests of the enemy's current target; each fails when there is none. Distances are in three
// dimensions between the two transforms; range bounds count as inside.

class CanSeeTargetNode final : public engine::behaviour::Conditional {
public:
    static void Describe(engine::Schema<CanSeeTargetNode>& s) { s.Base<Conditional>(); }

protected:
    void OnAwake() override;
    engine::behaviour::TaskStatus OnUpdate() override;

private:
    IAbilityOwner* owner_ = nullptr;
};

class IsInMinMaxRange final : public engine::behaviour::Conditional {
public:
    engine::behaviour::SharedVariable<float> minRange;
    engine::behaviour::SharedVariable<float> maxRange;

    static void Describe(engine::Schema<IsInMinMaxRange>& s) {
        s.Base<Conditional>();
        s.Field("minRange", &IsInMinMaxRange::minRange);
        s.Field("maxRange", &IsInMinMaxRange::maxRange);
    }

protected:
    void OnAwake() override;
    engine::behaviour::TaskStatus OnUpdate() override;

private:
    ICombat* combat_ = nullptr;
};

// Within the ability's range; fails outside an ability sequence.
class IsInAbilityRangeNode final : public AbilityConditional {
public:
    static void Describe(engine::Schema<IsInAbilityRangeNode>& s) { s.Base<AbilityConditional>(); }

protected:
    void OnAwake() override;
    bool CanExecute() override;

private:
    ICombat* combat_ = nullptr;
};

// Within the ability's field of view, or nearer than 0.5 m; the angle is taken in three
// dimensions, so a target above or below lies further off. Fails outside an ability sequence.
class IsInAbilityFOVNode final : public AbilityConditional {
public:
    static constexpr float kMinimumAngle = 5.0F;
    static constexpr float kCloseDistance = 0.5F;

    static void Describe(engine::Schema<IsInAbilityFOVNode>& s) { s.Base<AbilityConditional>(); }

protected:
    void OnAwake() override;
    bool CanExecute() override;

private:
    ICombat* combat_ = nullptr;
};

// The target stands inside a building, as the building service finds it; fails without a
// target.
class IsTargetInBuilding final : public AbilityConditional, public engine::IInjectable {
public:
    static void Describe(engine::Schema<IsTargetInBuilding>& s) { s.Base<AbilityConditional>(); }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IBuildingVisibilityService& buildingVisibilityService);

protected:
    void OnAwake() override;
    bool CanExecute() override;

private:
    IBuildingVisibilityService* buildingVisibilityService_ = nullptr;
    ICombat* combat_ = nullptr;
};

}  // namespace game
