#pragma once

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

class IZombieNestsGameplayServices;

// The nest scene's object under which the generated chunks are made.
class ZombieNestChunksParent final : public engine::Component, public engine::IInjectable {
public:
    static void Describe(engine::Schema<ZombieNestChunksParent>&) {}

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(IZombieNestsGameplayServices& gameplay);
};

}  // namespace game
