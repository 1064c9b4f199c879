#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "hub/npcs/NpcSequence.h"

namespace game {

class NpcConfig;

// A script on an NPC that stands in the camp from the start: its elements are set up, then
// the NPC is initialised with its configuration. The kinds name the two fields their way.
class ConfiguredNpcSequence : public NpcSequence {
public:
    engine::AssetRef<NpcConfig> npcConfig;  // set in the scene
    engine::Ref<Npc> npc;

    void Init() override;
    Npc* GetNpc() const override { return npc.Get(); }
};

// The enhancer's, the hermit's and the pilot's scripts.
class EnhancerNpcSequence final : public ConfiguredNpcSequence {
public:
    static void Describe(engine::Schema<EnhancerNpcSequence>& s);
};

class HermitNpcSequence final : public ConfiguredNpcSequence {
public:
    static void Describe(engine::Schema<HermitNpcSequence>& s);
};

class PilotNpcSequence final : public ConfiguredNpcSequence {
public:
    static void Describe(engine::Schema<PilotNpcSequence>& s);
};

// The guards' script: their NPC needs no configuration.
class GuardsNpcSequence final : public NpcSequence {
public:
    engine::Ref<Npc> guardsNpc;  // set in the scene

    static void Describe(engine::Schema<GuardsNpcSequence>& s);

    Npc* GetNpc() const override { return guardsNpc.Get(); }
};

}  // namespace game
