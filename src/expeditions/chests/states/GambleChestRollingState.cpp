/*
 * Plays the reveal of a colour already stored in the record, then starts the unlock. OnEnter opens
 * the popup and launches StartRollingSequence as a detached task, which goes through the spin, the
 * picked icon, the chest's new look, the saved start time and the change to the in-progress state.
 * After each wait the sequence asks Current() again and ends if the chest is gone or another state
 * is active.
 */
#include "config/IConfigsService.h"
#include "config/records/WorldGambleChestConfig.h"
#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "expeditions/chests/WorldGambleChestAnimator.h"
#include "expeditions/chests/WorldGambleChestModularPopup.h"
#include "expeditions/chests/WorldGambleChestStateMachine.h"
#include "expeditions/chests/states/GambleChestStateDeps.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/utils/DateConversions.h"
#include "foundation/utils/EnumInfo.h"
#include "persistence/records/WorldGambleChestModel.h"
#include "world/chests/IWorldChestsService.h"

namespace game {
namespace {

void PlaySound(ISounds& sounds, const std::string& event) {
    if (!event.empty()) {
        sounds.Play2D(event);
    }
}

// Takes the name by value, because the coroutine needs its own copy after the delay, when the
// chest that supplied it may be gone. Nothing cancels it, so the sound plays even if the state has
// been left.
engine::Task<void> PlaySoundAfter(ISounds& sounds, std::string event, float seconds) {
    co_await engine::Delay(seconds);
    PlaySound(sounds, event);
}

}  // namespace

GambleChestRollingState::GambleChestRollingState(WorldGambleChestStateMachine& stateMachine,
                                                 ITimeService& timeService,
                                                 IConfigsService& configs,
                                                 IWorldChestsService& worldChestsService,
                                                 ISounds& sounds, ISaveDataService& saveDataService)
    : GambleChestState(stateMachine),
      timeService_(timeService),
      configs_(configs),
      worldChestsService_(worldChestsService),
      sounds_(sounds),
      saveDataService_(saveDataService) {}

void GambleChestRollingState::OnEnter(WorldGambleChest& chest) {
    if (WorldGambleChestModularPopup* popup = chest.ModularPopup()) {
        popup->Show();
        // Keeps the popup up during the spin. Exit lifts the restriction, and the in-progress
        // state sets its own on entry.
        popup->SetHideRestriction(true);
    }
    StartRollingSequence().Forget();
}

engine::Task<void> GambleChestRollingState::StartRollingSequence() {
    // The caller forgets the task, so the coroutine itself must keep the state alive while it is
    // suspended.
    const std::shared_ptr<IState> keep = shared_from_this();
    WorldGambleChest* chest = Current();
    if (chest == nullptr) {
        co_return;
    }
    // Read once before the first wait, so the icon, look, duration and log below agree on one
    // colour.
    const WorldGambleChestTypeId picked = chest->Model().RolledGambleChestTypeId();
    const auto config = configs_.WorldGambleChestConfig();
    const WorldGambleChestVariation* variation =
        config != nullptr ? config->GetVariation(picked) : nullptr;
    PlaySound(sounds_, chest->chestSpinStartSound);
    if (WorldGambleChestModularPopup* popup = chest->ModularPopup()) {
        co_await popup->DisplayRollingState(kSpinDuration);
    }
    // Leaving here or at the next check writes no start time, so the countdown has not begun for a
    // chest that goes away mid-spin.
    if ((chest = Current()) == nullptr) {
        co_return;
    }
    if (WorldGambleChestModularPopup* popup = chest->ModularPopup()) {
        // A colour without a variation shows no icon; the chest still unlocks.
        popup->SetPickedChestImage(variation != nullptr ? variation->Icon : SpriteAddress());
    }
    if (!chest->chestSpinStopSound.empty()) {
        // Not awaited: the delay runs alongside the display of the picked icon instead of holding
        // it up.
        PlaySoundAfter(sounds_, chest->chestSpinStopSound, kSpinStopSoundDelay).Forget();
    }
    if (WorldGambleChestModularPopup* popup = chest->ModularPopup()) {
        co_await popup->DisplayRollingPickedState(0.0F);
    }
    if ((chest = Current()) == nullptr) {
        co_return;
    }
    if (WorldGambleChestAnimator* animator = chest->Animator()) {
        // Also detached, so the start time below is saved without waiting for the animation to
        // finish.
        animator->PlayAppear(picked).Forget();
    }
    PlaySound(sounds_, chest->chestTransformSound);
    const int duration = worldChestsService_.GetGambleChestOpenDuration(picked);
    // Written and saved before the last wait, so leaving during the popup's transition does not
    // lose the unlock. A duration of 3600 is stored with the current Unix time as its start.
    chest->Model().SetupDurations(static_cast<float>(duration),
                                  Extensions::ToUnixTimeSeconds(timeService_.Now()));
    saveDataService_.SaveLocalProgress(true);
    engine::log::Info("[WorldGambleChest] " + chest->ModelId() + " unlocks as " + EnumText(picked) +
                      " in " + std::to_string(duration) + " s");
    const float unlockDuration = chest->Model().UnlockDuration();
    if (WorldGambleChestModularPopup* popup = chest->ModularPopup()) {
        // Time left equals the total here, so the popup starts its transition with the full
        // duration: 3600 of 3600, for example.
        popup->SetInProgressTimeLeft(unlockDuration, unlockDuration);
        co_await popup->TransitToInProgressState();
    }
    // If the state was left during the transition, entering the next one here would override
    // whatever the machine has moved on to.
    if (Current() != nullptr) {
        stateMachine_.Enter<GambleChestInProgressState>(chest_);
    }
}

void GambleChestRollingState::Exit() {
    // Uses chest_ and not Current(), so the restriction is lifted whether or not this state still
    // counts as active.
    if (WorldGambleChest* chest = chest_.Get()) {
        if (WorldGambleChestModularPopup* popup = chest->ModularPopup()) {
            popup->SetHideRestriction(false);
        }
    }
}

}  // namespace game
