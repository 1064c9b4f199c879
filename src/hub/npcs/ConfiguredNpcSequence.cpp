/*
 * Initialises sequences whose NPC is referenced from the scene, and maps their fields to schema
 * names. The enhancer, hermit and pilot kinds share one Init and one describing helper, differing
 * only in the names they pass; the guards' kind describes its own single field.
 */
#include "hub/npcs/ConfiguredNpcSequence.h"

#include "config/records/NpcConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "hub/npcs/Npc.h"

namespace game {
namespace {

// Pointers to inherited members have the base class's type, so the casts turn them into members of
// T, which Schema<T> describes. The declared base is NpcSequence, skipping the class between.
template <typename T>
void DescribeConfigured(engine::Schema<T>& s, const char* npcField, const char* configField) {
    s.template Base<NpcSequence>();
    s.Field(configField, static_cast<engine::AssetRef<NpcConfig> T::*>(&T::npcConfig));
    s.Field(npcField, static_cast<engine::Ref<Npc> T::*>(&T::npc));
}

}  // namespace

void ConfiguredNpcSequence::Init() {
    // Runs before the check, so the elements are set up even when the NPC or its configuration is
    // missing.
    SetupSequenceElements();
    Npc* walker = npc.Get();
    const NpcConfig* config = npcConfig.Get();
    if (walker == nullptr || config == nullptr) {
        engine::log::Error("NPC sequence " + gameObject()->Name() +
                           " lacks its NPC or configuration");
        return;
    }
    walker->Init(*config);
}

void EnhancerNpcSequence::Describe(engine::Schema<EnhancerNpcSequence>& s) {
    DescribeConfigured(s, "npc", "npcConfig");
}

void HermitNpcSequence::Describe(engine::Schema<HermitNpcSequence>& s) {
    DescribeConfigured(s, "hermitNpc", "npcConfig");
}

void PilotNpcSequence::Describe(engine::Schema<PilotNpcSequence>& s) {
    DescribeConfigured(s, "pilotNpc", "config");
}

void GuardsNpcSequence::Describe(engine::Schema<GuardsNpcSequence>& s) {
    s.Base<NpcSequence>();
    s.Field("guardsNpc", &GuardsNpcSequence::guardsNpc);
}

}  // namespace game
