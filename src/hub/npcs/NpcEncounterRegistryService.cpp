/*
 * Keeps the encounters in order of registration, without duplicates, and tells listeners about
 * each real change. The list is always updated before the event is raised, so a listener that
 * reads the registry sees the new state.
 */
#include "hub/npcs/NpcEncounterRegistryService.h"

#include <algorithm>
#include <limits>

#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "hub/npcs/CaptiveNpcEncounter.h"

namespace game {

void NpcEncounterRegistryService::Register(CaptiveNpcEncounter& npc) {
    const engine::Ref<CaptiveNpcEncounter> entry(&npc);
    // A second registration changes nothing and raises no event, so listeners hear of an encounter
    // once for each stay in the list.
    if (std::find(npcs_.begin(), npcs_.end(), entry) != npcs_.end()) {
        return;
    }
    npcs_.push_back(entry);
    registered_.Raise(npc);
}

void NpcEncounterRegistryService::Unregister(CaptiveNpcEncounter& npc) {
    const auto found =
        std::find(npcs_.begin(), npcs_.end(), engine::Ref<CaptiveNpcEncounter>(&npc));
    if (found == npcs_.end()) {
        return;
    }
    npcs_.erase(found);
    unregistered_.Raise(npc);
}

engine::Transform* NpcEncounterRegistryService::GetClosestNpcTo(const engine::Vector3& position) {
    engine::Transform* closest = nullptr;
    // Any finite distance below the float maximum beats this start value. With distances 5, 3 and
    // 3 the second entry is returned; with no live entry the result is null.
    float best = std::numeric_limits<float>::max();
    for (const engine::Ref<CaptiveNpcEncounter>& entry : npcs_) {
        CaptiveNpcEncounter* npc = entry.Get();
        if (npc == nullptr) {
            continue;  // destroyed
        }
        const float distance = engine::Vector3::Distance(position, npc->transform()->Position());
        if (distance < best) {
            best = distance;
            closest = npc->transform();
        }
    }
    return closest;
}

}  // namespace game
