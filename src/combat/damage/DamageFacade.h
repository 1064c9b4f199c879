#pragma once

#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "combat/damage/IDamageModifier.h"
#include "combat/damage/IDamageModifierFactory.h"
#include "engine/di/Declarations.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/frame/IAsyncInitializable.h"

namespace game {

// Every hit of the game: clamped, run through the player's stat modifiers front to back, and
// delivered to its target. The chain's result is not clamped again, so a critical 999999 lands
// doubled.
class DamageFacade final : public IDamageFacade, public IAsyncInitializable {
public:
    using Deps = engine::Deps<IDamageModifierFactory>;
    using Contracts = engine::Contracts<IDamageFacade, IAsyncInitializable>;

    explicit DamageFacade(IDamageModifierFactory& damageModifierFactory)
        : damageModifierFactory_(damageModifierFactory) {}

    // Fills the chain once: critical, bosses, incoming, ricochet.
    engine::Task<void> InitializeAsync() override;
    // A modifier that throws stops the hit: the target receives nothing.
    void ApplyDamage(DamageArgs args) override;

    // Appends a T to the end of the chain.
    template <typename T, typename... A>
    void AddModifier(A&&... extras) {
        damageModifiers_.push_back(
            damageModifierFactory_.CreateDamageModifier<T>(std::forward<A>(extras)...));
    }
    // Removes the first modifier that is exactly a T (not a subclass); nothing when none is.
    template <typename T>
    void RemoveModifier() {
        RemoveFirstOfType(typeid(T));
    }
    std::size_t ModifierCount() const { return damageModifiers_.size(); }
    const IDamageModifier& ModifierAt(std::size_t index) const { return *damageModifiers_[index]; }

private:
    void RemoveFirstOfType(const std::type_info& type);

    IDamageModifierFactory& damageModifierFactory_;
    std::vector<std::unique_ptr<IDamageModifier>> damageModifiers_;
    bool isInitialized_ = false;
};

}  // namespace game
