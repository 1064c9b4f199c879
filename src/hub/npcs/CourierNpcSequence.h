#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "hub/npcs/NpcSequence.h"

namespace game {

class ISceneService;
class NpcRescueEncounter;

// The courier's script, on the NPC his camp rescue spawns: set up each time the encounter
// spawns him, driven only once he is saved.
class CourierNpcSequence final : public NpcSequence {
public:
    engine::Ref<NpcRescueEncounter> npcRescueEncounter;  // set in the scene

    static void Describe(engine::Schema<CourierNpcSequence>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructCourier(ISceneService& sceneService);

    void Init() override;
    void Tick() override;
    Npc* GetNpc() const override;

private:
    ISceneService* sceneService_ = nullptr;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
