/*
 * Declares a component that links its object's death event to the alert service. It needs a health
 * part to learn of the death and a damageable part to present as the alert's owner, both on the
 * same object.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

class IActorHealth;
class IAlertService;
class IDamageable;

// When the object it sits on dies, the enemies within range come for it.
class AttractEnemiesOnDeath final : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* kNoHealthError =
        "AttractEnemiesOnDeath requires IActorHealth component to be present on the same "
        "GameObject";
    static constexpr const char* kNoDamageableError =
        "AttractEnemiesOnDeath requires IDamageable component to be present on the same "
        "GameObject";

    // The reach of the alert, measured from where the object stands when it dies.
    float range = 0.0F;

    static void Describe(engine::Schema<AttractEnemiesOnDeath>& s);
    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(IAlertService& alertService);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDeath();

    IAlertService* alertService_ = nullptr;
    IActorHealth* health_ = nullptr;
    IDamageable* damageable_ = nullptr;
    // Held from OnEnable to OnDisable; the callback captures this, so it must not outlive the
    // component.
    engine::ScopedSubscription death_;
};

}  // namespace game
