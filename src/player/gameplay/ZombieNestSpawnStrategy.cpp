#include "player/gameplay/ZombieNestSpawnStrategy.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "assets/IAssets.h"
#include "engine/animation/ClipTransition.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"
#include "foundation/contracts/liveops/IBoostsService.h"
#include "foundation/contracts/nests/IZombieNestsGameplayFacade.h"
#include "foundation/contracts/player/IPlayerSpawnerService.h"
#include "foundation/utils/Constants.h"
#include "player/behaviour/PlayerAnimation.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerEffects.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerProviderService.h"

namespace game {
namespace {

constexpr const char* kLog = "[ZombieNestSpawnStrategy] ";
constexpr double kHiddenBeforeSlide = 0.25;
constexpr double kSlideEndMargin = 0.1;

void SetDamageBoostVfx(PlayerBehaviour& player, bool enabled) {
    if (auto* effects = player.GetPlugin<PlayerEffects>()) {
        effects->SetDamageBoostVfxEnabled(enabled);
    }
}

// Shown again as the boost's record says; without a record it stays as it is.
void RestoreDamageBoostVfx(PlayerBehaviour& player, IBoostsService& boosts) {
    if (const std::optional<bool> boost = boosts.DamageBoostEnabled()) {
        SetDamageBoostVfx(player, *boost);
    }
}

// The player can move again, stands idle and shows the damage boost as it runs.
void EndSlide(PlayerBehaviour& player, IBoostsService& boosts) {
    if (engine::CharacterController* controller = player.Movement().characterController.Get()) {
        controller->SetEnabled(true);
    }
    player.Movement().PlayIdleAnimation();
    RestoreDamageBoostVfx(player, boosts);
}

// Runs on after its strategy is replaced: it needs only project-wide services and stops when
// the player is gone. A clip that cannot be loaded or played skips the slide, never leaving
// the player unable to move.
engine::Task<void> SlideDownLadder(engine::Ref<PlayerBehaviour> target, IAssets& assets,
                                   IBoostsService& boosts) {
    const std::string key(Constants::Prefabs::ZombieNestsLadderSlideDownAnimation);
    engine::ClipTransition slide;
    try {
        slide.clip = engine::AssetRef<engine::AnimationClip>(
            key, co_await assets.LoadAsync<const engine::AnimationClip>(key));
    } catch (const std::exception& error) {
        engine::log::Error(std::string(kLog) + "The ladder clip \"" + key +
                           "\" could not be loaded: " + error.what());
    }
    PlayerBehaviour* player = target.Get();
    if (player == nullptr) {
        co_return;
    }
    if (slide.clip.Get() == nullptr) {
        EndSlide(*player, boosts);
        co_return;
    }
    if (engine::CharacterController* controller = player->Movement().characterController.Get()) {
        controller->SetEnabled(false);
    }
    player->gameObject()->SetActive(false);
    co_await engine::Delay(kHiddenBeforeSlide);
    player = target.Get();
    if (player == nullptr) {
        co_return;
    }
    player->gameObject()->SetActive(true);
    player->transform()->SetEulerAngles(
        {0.0F, ZombieNestSpawnStrategy::Y_ROTATION_TO_ENTRANCE_LADDER, 0.0F});
    auto* animation = player->GetPlugin<PlayerAnimation>();
    auto ended = std::make_shared<bool>(false);
    if (animation != nullptr) {
        animation->PlaySingleAnimation(
            slide,
            [target, boostsService = &boosts, ended] {
                *ended = true;
                if (PlayerBehaviour* slid = target.Get()) {
                    EndSlide(*slid, *boostsService);
                }
            },
            false, 0.0F);
    }
    if (animation == nullptr || !animation->IsPlayingClip(slide)) {
        engine::log::Error(std::string(kLog) + "The ladder clip \"" + key + "\" does not play");
        EndSlide(*player, boosts);
        co_return;
    }
    // A knockback or another clip taking the layer drops the clip's end callback; the player
    // must not stay unable to move for the rest of the run.
    co_await engine::Delay(slide.clip.Get()->length + kSlideEndMargin);
    if (*ended) {
        co_return;
    }
    if (PlayerBehaviour* slid = target.Get()) {
        EndSlide(*slid, boosts);
    }
}

}  // namespace

int ZombieNestSpawnStrategy::CollectedMutagen() {
    IZombieNestsGameplayFacade* run = nestsCore_.Gameplay();
    return run != nullptr ? run->GameplayProgress().GetCollectedMutagen() : 0;
}

engine::Vector3 ZombieNestSpawnStrategy::GetCurrentSpawnSpot() {
    IZombieNestsGameplayFacade* run = nestsCore_.Gameplay();
    if (run == nullptr) {
        engine::log::Error(kNoNestError);
        return engine::Vector3::zero;
    }
    if (run->GameplayProgress().GetCollectedMutagen() > 0) {
        if (const engine::Transform* barrel =
                run->BarrelsRegistry().GetBarrelWithLowestCoordinateZ()) {
            if (const engine::Transform* revivePoint =
                    run->RevivePointsRegistry().GetClosestRevivePoint(barrel->Position())) {
                return revivePoint->Position();
            }
        }
    }
    return run->PlayerSpawnPosition();
}

void ZombieNestSpawnStrategy::StartSpawnSequence() {
    PlayerBehaviour* player = playerCore_.PlayerProvider().GetPlayer();
    if (player != nullptr) {
        SetDamageBoostVfx(*player, false);
    }
    spawner_.SpawnAt(GetCurrentSpawnSpot());
    if (player == nullptr) {
        return;
    }
    if (CollectedMutagen() < 1) {
        SlideDownLadder(player, assets_, boostsService_).Forget();
    } else {
        // No slide ends to show a running boost again.
        RestoreDamageBoostVfx(*player, boostsService_);
    }
}

}  // namespace game
