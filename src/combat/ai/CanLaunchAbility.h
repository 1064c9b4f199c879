#pragma once

#include "combat/ai/AbilityConditional.h"

namespace game {

class IAbilityOwner;

// Whether the owner's decision gate is open.
class CanLaunchAbility final : public AbilityConditional {
public:
    static void Describe(engine::Schema<CanLaunchAbility>& s) { s.Base<AbilityConditional>(); }

protected:
    void OnAwake() override;
    bool CanExecute() override;

private:
    IAbilityOwner* abilityOwner_ = nullptr;
};

// The place of an ability not built yet: it always passes.
class IsAbilityReadyNode final : public engine::behaviour::Conditional {
public:
    static void Describe(engine::Schema<IsAbilityReadyNode>& s) {
        s.Base<engine::behaviour::Conditional>();
    }
};

}  // namespace game
