#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/ashcamp/InventoryTrace.h"
#include "app/ashcamp/RenderTrace.h"
#include "app/ashcamp/SandwichTrace.h"
#include "app/ashcamp/ShopTrace.h"
#include "app/ashcamp/TooltipTrace.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

namespace engine {
class DiContainer;
class World;
}  // namespace engine

namespace game {
class IDamageable;
class ITimeService;
class IPlayerGameplayFacade;
class IUIManager;
class IZombieNestsCoreGameplay;
class IZombieNestsGameplayServices;
class MapChunk;
class RagdollOnDeath;
class UIManagerProvider;
}  // namespace game

namespace ashcamp {

// What a player watching the fight would note, one line each on the standard output: an enemy
// appearing and dying, a dialog opening, the player dying and coming back.
//   enemy: <name> spawned at <x> <z>      enemy: <name> died at <x> <z>
//   dialog: <name> opened                 player: died at <x> <z>
//   player: respawned at <x> <z> (health <current>/<maximum>)
//   enemy: <name> fell as a ragdoll at <x> <z>
//   enemy: <name> ragdoll settled, its limbs at most <height> above it   (the most they rose)
//   player: teleported at <x> <z>         (where a teleport or respawn put the player)
// and what the objective panel shows each time it changes, the chips' missing amounts after
// the progress ("done" once ticked), and each map chunk unlocking:
//   objective: <title> <progress>[, <resource> missing <n> | <resource> done]...
//   objective: hidden                     chunk: <name> unlocked
// and each resource the inventory gains, with where it came from:
//   loot: <key> <amount> from <source>
// and the metal detector on the HUD each time another number of its bars lights, and its going:
//   detector: <lit bars> bars at <reading>    detector: hidden
// and each cinematic of a scene as it starts:
//   cinematic: <name> started
// and a nest level once built, its chunks in the order made and where the player entered:
//   nest: <chunk> at <x> <z>              nest: player entered at <x> <z>
// and then each amount of mutagen the run credits, the run's count after it and the time:
//   nest: mutagen <amount> collected (<collected>) at <seconds>
// and the shop (ShopTrace) with its sandwich ladder (SandwichTrace), the explaining panels
// (TooltipTrace), the inventory's toast and figure (InventoryTrace) and the render effects
// (RenderTrace).
class PlayTrace {
public:
    // Follows the project's services once they exist, and each scene's player and UI as they
    // come.
    void AfterFrame(engine::DiContainer* project, const engine::World& world);

private:
    void FollowProject(engine::DiContainer& project);
    void TracePanel(const game::IUIManager& ui);
    void FollowChunks(const engine::World& world);
    void TraceDetector(const game::IUIManager& ui);
    void TraceNestLevel();
    void TraceTeleport(const game::IDamageable& player);
    void TraceRagdolls();

    engine::DiContainer* project_ = nullptr;
    game::IPlayerGameplayFacade* gameplay_ = nullptr;
    game::UIManagerProvider* uiProvider_ = nullptr;
    game::ITimeService* time_ = nullptr;
    ShopTrace shop_;
    SandwichTrace sandwich_;
    TooltipTrace tooltips_;
    InventoryTrace inventory_;
    RenderTrace render_;
    game::IZombieNestsCoreGameplay* nestsCore_ = nullptr;
    const game::IZombieNestsGameplayServices* tracedNest_ = nullptr;
    const game::IDamageable* followedPlayer_ = nullptr;
    const game::IUIManager* followedUi_ = nullptr;
    engine::ScopedSubscription enemySpawned_;
    engine::ScopedSubscription enemyDied_;
    engine::ScopedSubscription playerRespawned_;
    engine::ScopedSubscription resourceAdded_;
    engine::ScopedSubscription playerDied_;
    engine::ScopedSubscription dialogOpened_;
    engine::ScopedSubscription cinematicStarted_;
    engine::ScopedSubscription nestMutagen_;
    std::string panelLine_;
    int detectorBars_ = -1;  // -1: no detector shown
    // Of the enemies that died this frame, those that can fall as a ragdoll.
    std::vector<engine::Ref<game::RagdollOnDeath>> fallingRagdolls_;
    // The ragdolls fallen and not yet settled, with the greatest height a limb of each reached
    // above its body.
    struct SettlingRagdoll {
        engine::Ref<game::RagdollOnDeath> ragdoll;
        float highestLimb = 0.0F;
    };
    std::vector<SettlingRagdoll> settlingRagdolls_;
    std::optional<engine::Vector3> playerAt_;  // after the last frame, in this scene
    engine::SubscriptionBag chunkUnlocks_;
};

}  // namespace ashcamp
