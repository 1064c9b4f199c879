#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "hub/npcs/NpcSequence.h"

namespace game {

class NpcConfig;

// The enhancer's script, on his NPC standing in the camp from the start.
class EnhancerNpcSequence final : public NpcSequence {
public:
    engine::AssetRef<NpcConfig> npcConfig;  // set in the scene
    engine::Ref<Npc> npc;

    static void Describe(engine::Schema<EnhancerNpcSequence>& s);

    void Init() override;
    Npc* GetNpc() const override { return npc.Get(); }
};

}  // namespace game
