#pragma once

#include "engine/core/Event.h"
#include "engine/schema/References.h"
#include "objectives/Objective.h"

namespace game {

class INpcService;
class ISceneService;
class NpcConfig;

// Rescue one NPC of the hub: done at once for an NPC saved earlier, else when it is saved.
class RescueNpcInHubObjective : public Objective {
public:
    engine::AssetRef<NpcConfig> npcConfig;

    static void Describe(engine::Schema<RescueNpcInHubObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructRescue(ISceneService& sceneService, INpcService& npcService);

private:
    void NpcSaved(const std::string& npcId);

    engine::SubscriptionBag listeners_;
};

}  // namespace game
