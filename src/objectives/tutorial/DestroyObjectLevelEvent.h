#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "objectives/tutorial/LevelEventBehaviour.h"

namespace game {

class ResourceBehaviour;

// A level that completes when any one of its listed world resources dies, also one the save
// restores destroyed; later deaths find it completed and sent.
class DestroyObjectLevelEvent : public LevelEventBehaviour {
public:
    std::vector<engine::Ref<ResourceBehaviour>> resources;

    static void Describe(engine::Schema<DestroyObjectLevelEvent>& s);

    void Init(Objective& parentObjective) override;
    Objective* ParentObjective() const { return parentObjective_.Get(); }

protected:
    void Awake() override;

private:
    bool AnyResourceDestroyed() const;

    engine::Ref<Objective> parentObjective_;
    engine::SubscriptionBag deaths_;
};

}  // namespace game
