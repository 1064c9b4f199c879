#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "foundation/contracts/hub/INpcEncounterRegistryService.h"

namespace game {

class CaptiveNpcEncounter;

// The scene's waiting encounters as the encounters themselves keep them: they join when their
// NPC is spawned and leave when it is rescued.
class INpcEncounterRegistry : public INpcEncounterRegistryService {
public:
    // In registration order.
    virtual const std::vector<engine::Ref<CaptiveNpcEncounter>>& Npcs() const = 0;
    virtual engine::Event<CaptiveNpcEncounter&>& OnNpcRegistered() = 0;
    virtual engine::Event<CaptiveNpcEncounter&>& OnNpcUnRegistered() = 0;
    // An encounter already registered is ignored.
    virtual void Register(CaptiveNpcEncounter& npc) = 0;
    // Raises only for a registered encounter.
    virtual void Unregister(CaptiveNpcEncounter& npc) = 0;
};

}  // namespace game
