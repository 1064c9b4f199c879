#pragma once

#include "combat/damage/IDamageModifierFactory.h"
#include "engine/di/Declarations.h"

namespace game {

class InstantiatorProvider;

// Creates modifiers through the container current at the call, so a scene's services reach
// them once its container is up.
class DamageModifierFactory final : public IDamageModifierFactory {
public:
    using Deps = engine::Deps<InstantiatorProvider>;
    using Contracts = engine::Contracts<IDamageModifierFactory>;

    explicit DamageModifierFactory(InstantiatorProvider& instantiatorProvider)
        : instantiatorProvider_(instantiatorProvider) {}

protected:
    std::unique_ptr<IDamageModifier> Create(Maker maker, engine::ExtraArgs& extras) override;

private:
    InstantiatorProvider& instantiatorProvider_;
};

}  // namespace game
