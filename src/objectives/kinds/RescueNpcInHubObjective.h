#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "foundation/contracts/hub/INpcRescueEncounter.h"
#include "objectives/Objective.h"

namespace game {

class INpcService;
class ISceneService;
class NpcConfig;

// Rescue one NPC of the hub: done at once for an NPC saved earlier, else when it is saved.
// Waypoint, compass and pan aim at the NPC its encounter spawned.
class RescueNpcInHubObjective : public Objective {
public:
    engine::Ref<INpcRescueEncounter> npcRescueEncounter;
    engine::AssetRef<NpcConfig> npcConfig;

    static void Describe(engine::Schema<RescueNpcInHubObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructRescue(ISceneService& sceneService, INpcService& npcService);

    engine::Transform* FollowTarget() const override;

private:
    void NpcSaved(const std::string& npcId);

    engine::SubscriptionBag listeners_;
};

}  // namespace game
