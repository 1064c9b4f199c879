#pragma once

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class IMap;

// The scavenger carries his gun only out on an expedition.
class ScavengerGunHandler final : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<engine::GameObject> gunModel;

    static void Describe(engine::Schema<ScavengerGunHandler>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IMap& map);
};

}  // namespace game
