#pragma once

#include "combat/effects/IExplodeHandler.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

class IAlertService;

// On an explosion's object: each time it goes off, the enemies within range of the blast take
// its owner as their target.
class AlertOnExplode final : public engine::Component,
                             public engine::IInjectable,
                             public IExplodeHandler {
public:
    float range = 0.0F;

    static void Describe(engine::Schema<AlertOnExplode>& s);
    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(IAlertService& alertService);

    void OnExplosion(IDamageable* owner) override;

private:
    IAlertService* alertService_ = nullptr;
};

}  // namespace game
