#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/contracts/combat/DamageArgs.h"
#include "foundation/contracts/combat/IDamageable.h"

namespace game {

namespace detail {

template <typename T>
bool Carries(const IDamageable* party) {
    if (party == nullptr) {
        return false;
    }
    const engine::GameObject* object = party->GetGameObject();
    return object != nullptr && !object->Destroyed() && object->GetComponent<T>() != nullptr;
}

}  // namespace detail

// The hit came from a party still in the scene whose object carries a T. The parties are
// borrowed pointers, so this is only sound within the frame of the hit (a destroyed object is
// freed when its frame ends).
template <typename T>
bool IsAttacker(const DamageArgs& args) {
    return detail::Carries<T>(args.attacker);
}

// The hit went to an object that carries a T.
template <typename T>
bool IsDamageTarget(const DamageArgs& args) {
    return detail::Carries<T>(args.damageTarget);
}

}  // namespace game
