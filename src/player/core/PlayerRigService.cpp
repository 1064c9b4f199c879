/*
 * Passes rig changes on to listeners and gives access to the current rig strategy. A part given by
 * key is loaded first and then raised through the same event as a part given directly. GetRigParts
 * waits for a strategy, whereas GetStrategy returns at once, possibly with null.
 */
#include "player/core/PlayerRigService.h"

#include "assets/IAssets.h"
#include "engine/core/Log.h"
#include "engine/scenefile/Template.h"
#include "engine/tasks/Waits.h"

namespace game {

void PlayerRigService::SetRigPart(const std::string& rigPartReference) {
    // Not awaited, so two quick calls raise their parts in the order the loads finish, not in call
    // order.
    LoadAndRequest(rigPartReference).Forget();
}

engine::Task<void> PlayerRigService::LoadAndRequest(std::string rigPartReference) {
    RigPartTemplate part = co_await assets_.LoadAsync<const engine::Template>(
        rigPartReference, IAssets::kCommonCategory);
    if (part == nullptr) {
        engine::log::Error("PlayerRigService: \"" + rigPartReference + "\" is not a template");
        co_return;
    }
    rigPartChangeRequested_.Raise(part);
}

void PlayerRigService::SetRigPart(RigPartTemplate part) {
    rigPartChangeRequested_.Raise(std::move(part));
}

engine::Task<std::vector<RigPartTemplate>> PlayerRigService::GetRigParts() {
    co_await engine::WaitUntil([this] { return strategy_ != nullptr; });
    // This local copy keeps the strategy alive across the await even if Adopt replaces the member
    // meanwhile.
    const std::shared_ptr<IPlayerRigStrategy> strategy = strategy_;
    co_return co_await strategy->GetRigParts();
}

IPlayerRigStrategy* PlayerRigService::GetStrategy() {
    if (strategy_ == nullptr) {
        engine::log::Error("PlayerAvatarService: Strategy is null");
    }
    return strategy_.get();
}

}  // namespace game
