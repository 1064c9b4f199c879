#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class CaptiveNpcEncounter;
class ExpeditionReferences;
class MapChunk;

// Starts the expedition encounter beside it when its chunk initialises: the rescued NPC runs
// to the scene's one-way teleport exit, or else to where the arrival truck lets the player out.
class NpcEncounterChunkInit final : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<MapChunk> mapChunk;  // set in the scene

    static void Describe(engine::Schema<NpcEncounterChunkInit>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ExpeditionReferences& expeditionReferences);

    engine::Vector3 SavePosition() const;

private:
    void OnChunkInit();

    ExpeditionReferences* expeditionReferences_ = nullptr;
    engine::Ref<CaptiveNpcEncounter> encounter_;
    engine::ScopedSubscription chunkInit_;
};

}  // namespace game
