#pragma once

#include "config/records/ResourceConfigs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "foundation/contracts/audiofx/IObjectiveFlash.h"
#include "objectives/Objective.h"

namespace game {

class IInventory;

// Bring resources to an NPC: completed from outside (a popup's objective button, an NPC
// sequence), and only while the player holds the whole amount, which the completion spends.
class DeliverResourceToNpcObjective : public Objective {
public:
    engine::Ref<engine::GameObject> npc;
    engine::AssetRef<ResourceConfig> resource;
    int amount = 0;

    static void Describe(engine::Schema<DeliverResourceToNpcObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructDeliverToNpc(IInventory& inventory);

    void StartObjective() override;
    void CompleteObjective() override;
    void OnCameraPanned() override;

private:
    IInventory* inventory_ = nullptr;
    engine::Ref<IObjectiveFlash> npcMaterialController_;
};

}  // namespace game
