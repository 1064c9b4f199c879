/*
 * Helpers for staging encounter enemies: one switches combat and navigation together, one logs
 * progress, and one plays a clip with a follow-up step that also has a timer behind it.
 */
#include "combat/enemies/encounters/EncounterEnemyParts.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/IAINavigation.h"
#include "combat/actors/ICombat.h"
#include "engine/animation/ClipTransition.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"
#include "player/behaviour/IActorAnimation.h"

namespace game {
namespace {

engine::Task<void> RunAfter(float seconds, std::function<void()> run) {
    co_await engine::DelayRealtime(seconds);
    run();
}

}  // namespace

void LogEncounterStep(const engine::GameObject& encounter, std::string_view step) {
    engine::log::Info("Enemy encounter \"" + encounter.Name() + "\" " + std::string(step));
}

void SetEnemyFighting(ActorEnemy& enemy, bool fighting) {
    if (enemy.Combat() != nullptr) {
        enemy.Combat()->SetActorEnabled(fighting);
    }
    if (enemy.Navigation() != nullptr) {
        enemy.Navigation()->SetActorEnabled(fighting);
    }
}

void PlayClipThen(ActorEnemy& enemy, const engine::ClipTransition& clip,
                  std::function<void()> then) {
    // The clip's end and the timer share this one function object, so whichever comes first
    // empties it and the other finds nothing to run.
    auto pending = std::make_shared<std::function<void()>>(std::move(then));
    const auto once = [pending] {
        if (*pending) {
            // Taken out before it runs, so a call to `once` from inside it does nothing.
            const std::function<void()> run = std::exchange(*pending, nullptr);
            run();
        }
    };
    if (enemy.Animations() != nullptr) {
        enemy.Animations()->PlayAnimation(clip, once);
    }
    const float length = clip.MaximumDuration();
    // A length that is infinite or not a number becomes 0, so the step isn't put off forever.
    RunAfter(std::isfinite(length) ? length : 0.0F, once).Forget();
}

}  // namespace game
