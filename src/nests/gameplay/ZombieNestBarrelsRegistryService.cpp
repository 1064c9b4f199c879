/*
 * Keeps regular and final barrels in two lists and answers searches and sums over both. Register
 * and Unregister take the list to change, alter it first and then raise the event, so a listener
 * that reads the lists already sees the new state. The searches share Lowest with a different
 * score, and nothing is cached: each query reads the barrels again.
 */
#include "nests/gameplay/ZombieNestBarrelsRegistryService.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "config/records/ResourceConfigs.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "foundation/utils/Constants.h"
#include "nests/run/IZombieNestBarrel.h"
#include "world/destructibles/ResourceLootDropBehaviour.h"

namespace game {
namespace {

// The barrel with the smallest score, regular ones scanned first; on a tie the first scanned.
IZombieNestBarrel* Lowest(const std::vector<IZombieNestBarrel*>& regular,
                          const std::vector<IZombieNestBarrel*>& final,
                          const std::function<float(const IZombieNestBarrel&)>& score) {
    // Stays null when both lists are empty, which callers must expect.
    IZombieNestBarrel* best = nullptr;
    float lowest = std::numeric_limits<float>::max();
    for (const std::vector<IZombieNestBarrel*>* list : {&regular, &final}) {
        for (IZombieNestBarrel* barrel : *list) {
            const float value = score(*barrel);
            // Strictly smaller, so an equal score keeps the earlier barrel: regular 5 and 3 with a
            // final 3 gives the regular 3. A NaN score compares false and is never picked.
            if (value < lowest) {
                lowest = value;
                best = barrel;
            }
        }
    }
    return best;
}

}  // namespace

// Skips the barrel itself by address and looks through both lists, so a final barrel also clashes
// with a regular one of the same GUID.
bool ZombieNestBarrelsRegistryService::HoldsGuidOfAnother(const IZombieNestBarrel& barrel) const {
    for (const std::vector<IZombieNestBarrel*>* list : {&barrels_, &finalBarrels_}) {
        for (const IZombieNestBarrel* listed : *list) {
            if (listed != &barrel && listed->Guid() == barrel.Guid()) {
                return true;
            }
        }
    }
    return false;
}

void ZombieNestBarrelsRegistryService::Register(std::vector<IZombieNestBarrel*>& list,
                                                IZombieNestBarrel& barrel) {
    // A repeated call for a listed barrel ends here, without a log or a second event.
    if (std::find(list.begin(), list.end(), &barrel) != list.end()) {
        return;
    }
    // Its saved amount would be another barrel's, so its mutagen would count twice.
    if (HoldsGuidOfAnother(barrel)) {
        engine::log::Error("Zombie nest barrel " + barrel.Name() + " has the GUID \"" +
                           barrel.Guid() +
                           "\" of a registered barrel; it is not registered and holds no mutagen");
        return;
    }
    list.push_back(&barrel);
    registered_.Raise(barrel);
}

void ZombieNestBarrelsRegistryService::Unregister(std::vector<IZombieNestBarrel*>& list,
                                                  IZombieNestBarrel& barrel) {
    const auto listed = std::find(list.begin(), list.end(), &barrel);
    // A barrel refused by Register is not in the list, so its later removal does nothing and
    // raises no event.
    if (listed == list.end()) {
        return;
    }
    list.erase(listed);
    unregistered_.Raise(barrel);
}

void ZombieNestBarrelsRegistryService::UnregisterBarrelsOutOfPlay() {
    for (std::vector<IZombieNestBarrel*>* list : {&barrels_, &finalBarrels_}) {
        // Unregister erases from the live list, which would invalidate the iterators of a loop
        // over it; the copy keeps the walk whole.
        const std::vector<IZombieNestBarrel*> listed = *list;
        for (IZombieNestBarrel* barrel : listed) {
            if (!barrel->InPlay()) {
                Unregister(*list, *barrel);
            }
        }
    }
}

IZombieNestBarrel* ZombieNestBarrelsRegistryService::NextBarrel() const {
    return Lowest(barrels_, finalBarrels_, [](const IZombieNestBarrel& candidate) {
        return candidate.BarrelTransform().Position().z;
    });
}

const engine::Transform* ZombieNestBarrelsRegistryService::GetBarrelWithLowestCoordinateZ() const {
    const IZombieNestBarrel* barrel = NextBarrel();
    return barrel != nullptr ? &barrel->BarrelTransform() : nullptr;
}

IZombieNestBarrel* ZombieNestBarrelsRegistryService::GetClosestBarrel(
    const engine::Vector3& to) const {
    return Lowest(barrels_, finalBarrels_, [&to](const IZombieNestBarrel& candidate) {
        return engine::Vector3::Distance(candidate.BarrelTransform().Position(), to);
    });
}

int ZombieNestBarrelsRegistryService::GetMutagenInBarrelsAmount() const {
    int amount = 0;
    for (const std::vector<IZombieNestBarrel*>* list : {&barrels_, &finalBarrels_}) {
        for (const IZombieNestBarrel* barrel : *list) {
            // Adds up the drops of every stage in both lists: stages with 3 and 2 mutagen and 10
            // of another resource give 5. A drop whose config does not resolve is left out.
            for (const ResourceDropStage& stage : barrel->ResourceDropStages()) {
                for (const ResourceDropInfo& drop : stage.resourceDropInfo) {
                    const ResourceConfig* config = drop.resourceConfig.Get();
                    if (config != nullptr && config->key == Constants::MUTAGEN_RESOURCE_KEY) {
                        amount += drop.amount;
                    }
                }
            }
        }
    }
    return amount;
}

}  // namespace game
