#pragma once

#include <memory>
#include <utility>

#include "combat/damage/IDamageModifier.h"
#include "engine/di/ExtraArgs.h"
#include "engine/di/Instantiator.h"

namespace game {

// Makes damage modifiers with their dependencies injected from the current container.
class IDamageModifierFactory {
public:
    virtual ~IDamageModifierFactory() = default;

    // `extras` fill the constructor parameters they fit before the container is asked.
    template <typename T, typename... A>
    std::unique_ptr<IDamageModifier> CreateDamageModifier(A&&... extras) {
        engine::ExtraArgs args = engine::ExtraArgs::Of(std::forward<A>(extras)...);
        return Create(
            [](engine::IInstantiator& instantiator,
               engine::ExtraArgs& given) -> std::unique_ptr<IDamageModifier> {
                return instantiator.InstantiateExplicit<T>(given);
            },
            args);
    }

protected:
    using Maker = std::unique_ptr<IDamageModifier> (*)(engine::IInstantiator&, engine::ExtraArgs&);
    virtual std::unique_ptr<IDamageModifier> Create(Maker maker, engine::ExtraArgs& extras) = 0;
};

}  // namespace game
