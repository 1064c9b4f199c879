/*
 * Loads one template per clothing slot and gathers those that arrive. Every load is requested
 * before the wait, and each adds its own result to a shared list, so a slot that fails is missing
 * from the result while the others still come through.
 */
#include "player/rig/RigPartLoads.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/tasks/Settled.h"
#include "engine/tasks/TaskState.h"
#include "engine/tasks/WhenAll.h"
#include "foundation/utils/EnumInfo.h"

namespace game {
namespace {

engine::Task<void> AppendWhenLoaded(engine::Task<RigPartTemplate> load, ItemType slot,
                                    std::shared_ptr<std::vector<RigPartTemplate>> parts) {
    // Settle hands back the ended task instead of throwing its error, so one failed slot does not
    // fail the WhenAll below.
    const engine::Task<RigPartTemplate> done = co_await engine::Settle(std::move(load));
    if (done.IsFaulted()) {
        engine::log::Error("Rig part for " + EnumText(slot) +
                           " failed to load: " + engine::detail::DescribeError(done.Exception()));
    } else if (done.IsCompleted() && done.Result() != nullptr) {
        // Parts are added as their loads end, so their order need not follow the slots.
        parts->push_back(done.Result());
    } else if (done.IsCompleted()) {
        engine::log::Error("Rig part for " + EnumText(slot) + " is not a template");
    }
}

}  // namespace

engine::Task<std::vector<RigPartTemplate>> LoadClothingParts(
    std::function<engine::Task<RigPartTemplate>(ItemType)> loadSlot) {
    // Shared, so that each load keeps the list alive for as long as it may add to it.
    auto parts = std::make_shared<std::vector<RigPartTemplate>>();
    std::vector<engine::Task<void>> loads;
    for (const ItemType slot : kClothingSlots) {
        loads.push_back(AppendWhenLoaded(loadSlot(slot), slot, parts));
    }
    co_await engine::WhenAll(std::move(loads));
    co_return *parts;
}

}  // namespace game
