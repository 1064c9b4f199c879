#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"

namespace game {

class IInventory;
class IObjectiveSystem;
class Objective;
class ResourceBaseConfig;

// Takes the whole held amount of a resource away once one objective is completed: a story
// item that has served its purpose leaves the inventory.
class RemoveResourceAfterObjectiveCompleted final : public engine::Component,
                                                    public engine::IInjectable {
public:
    std::string objectiveId;
    engine::AssetRef<ResourceBaseConfig> resourceConfig;

    static void Describe(engine::Schema<RemoveResourceAfterObjectiveCompleted>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IObjectiveSystem& objectiveSystem, IInventory& inventory);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ObjectiveCompleted(const Objective& objective);

    IObjectiveSystem* objectiveSystem_ = nullptr;
    IInventory* inventory_ = nullptr;
    engine::ScopedSubscription completed_;
};

}  // namespace game
