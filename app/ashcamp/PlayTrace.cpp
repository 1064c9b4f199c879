/*
 * Turns game events and per-frame checks into lines on the standard output. AfterFrame drives it
 * all: a new container makes FollowProject resolve the services and subscribe to their events,
 * while a new player or UI manager renews the subscriptions tied to it. Things without an event
 * here, such as teleports, ragdolls, the objective panel and the detector, are compared with the
 * values kept from the frame before. The enemy death handler only queues ragdolls; TraceRagdolls
 * takes them up later in AfterFrame.
 */
#include "app/ashcamp/PlayTrace.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "combat/actors/ActorEnemy.h"
#include "combat/damage/RagdollOnDeath.h"
#include "combat/enemies/IEnemyFacade.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/nests/IZombieNestsGameplayFacade.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "nests/generator/IZombieNestsChunkFactory.h"
#include "nests/generator/ZombieNestChunk.h"
#include "nests/run/IZombieNestsGameplayServices.h"
#include "objectives/cinematics/Cinematic.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "objectives/hud/ObjectiveDialog.h"
#include "objectives/hud/ObjectivePanelReading.h"
#include "persistence/records/Resource.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "ui/core/Dialog.h"
#include "ui/hud/GameplayDialog.h"
#include "world/MetalDetectorWidget.h"
#include "world/map/MapChunk.h"

namespace ashcamp {

namespace {

// Only x and z are printed, the ground position. Flushing after each line lets a reader on a pipe
// see it at once.
void PrintAt(const char* what, const std::string& name, const engine::Vector3& at) {
    std::printf("%s%s at %.1f %.1f\n", what, name.c_str(), at.x, at.z);
    std::fflush(stdout);
}

// How far the ragdoll's highest limb (a body below its own object) is above the object, which
// holds still while the limbs fall.
float HighestLimb(const game::RagdollOnDeath& ragdoll) {
    // The height starts at zero, so limbs below the object do not make it negative: with the
    // object at 1.0 and limbs at 1.4 and 0.8 the result is 0.4.
    const float base = ragdoll.transform()->Position().y;
    float highest = 0.0F;
    for (const engine::Rigidbody* body :
         ragdoll.gameObject()->GetComponentsInChildren<engine::Rigidbody>()) {
        if (body->gameObject() != ragdoll.gameObject()) {
            highest = std::max(highest, body->transform()->Position().y - base);
        }
    }
    return highest;
}

// An enemy that is not an ActorEnemy has no object to name here, so it prints nothing.
void PrintEnemy(const char* verb, game::IEnemy& enemy) {
    auto* actor = dynamic_cast<game::ActorEnemy*>(&enemy);
    if (actor == nullptr) {
        return;
    }
    PrintAt("enemy: ", actor->gameObject()->Name() + " " + verb, actor->transform()->Position());
}

// The hunt puts the detector right under the gameplay dialog; looking through the dialog's
// whole tree each frame would cost the frame far more.
const game::MetalDetectorWidget* ShownDetector(const game::GameplayDialog& gameplay) {
    const engine::Transform* dialog = gameplay.transform();
    for (int i = 0; i < dialog->ChildCount(); ++i) {
        const engine::GameObject* child = dialog->GetChild(i)->gameObject();
        if (child->ActiveInHierarchy()) {
            if (const auto* detector = child->GetComponent<game::MetalDetectorWidget>()) {
                return detector;
            }
        }
    }
    return nullptr;
}

}  // namespace

void PlayTrace::TracePanel(const game::IUIManager& ui) {
    // A missing dialog gives an empty line, which is stored but not printed. The same text is
    // therefore printed again when the panel comes back.
    const auto* panel = ui.GetDialog<game::ObjectiveDialog>();
    const std::string line = panel != nullptr
                                 ? game::DescribeObjectivePanel(game::ReadObjectivePanel(*panel))
                                 : std::string();
    if (line != panelLine_ && !line.empty()) {
        std::printf("objective: %s\n", line.c_str());
        std::fflush(stdout);
    }
    panelLine_ = line;
}

void PlayTrace::TraceDetector(const game::IUIManager& ui) {
    const auto* gameplay = ui.GetDialog<game::GameplayDialog>();
    const game::MetalDetectorWidget* detector =
        gameplay != nullptr ? ShownDetector(*gameplay) : nullptr;
    const engine::Text* reading = detector != nullptr ? detector->distanceText.Get() : nullptr;
    // Three cases share this number: -1 for no detector or an empty reading, 0 for a reading with
    // no bar lit, and above that the count of lit bars. With five bars of which two are active, it
    // ends at 2.
    int lit = -1;
    // Out of the pool, the detector reads nothing until the hunt first feeds it.
    if (reading != nullptr && !reading->GetText().empty()) {
        lit = 0;
        for (const engine::Ref<engine::Image>& bar : detector->bars) {
            lit += bar && bar->gameObject()->ActiveSelf() ? 1 : 0;
        }
    }
    // Only the count is compared, so a reading that changes while the same bars stay lit prints
    // nothing.
    if (lit == detectorBars_) {
        return;
    }
    detectorBars_ = lit;
    if (lit < 0) {
        std::printf("detector: hidden\n");
    } else {
        // A count of zero or more is reached only with a reading present, so the pointer can be
        // used here.
        std::printf("detector: %d bars at %s\n", lit, reading->GetText().c_str());
    }
    std::fflush(stdout);
}

// No walk, push or leap covers this in one frame: only a teleport (or a respawn) moves the
// player so far.
void PlayTrace::TraceTeleport(const game::IDamageable& player) {
    constexpr float kTeleportDistance = 3.0F;
    const engine::Vector3 at = player.GetTransform()->Position();
    // The position is empty for a newly followed player, so its first frame sets the start and
    // reports no jump. Later a move of 2.5 in one frame is silent and one of 4 is printed.
    if (playerAt_.has_value() && engine::Vector3::Distance(at, *playerAt_) > kTeleportDistance) {
        PrintAt("player: ", "teleported", at);
    }
    playerAt_ = at;
}

// A dead enemy's ragdoll takes over in the frame it died, after the death's own handlers.
void PlayTrace::TraceRagdolls() {
    // Each queued ragdoll gets this one check. Those active now move on to the settling list; the
    // others are dropped when the queue is cleared.
    for (const engine::Ref<game::RagdollOnDeath>& ragdoll : fallingRagdolls_) {
        if (ragdoll && ragdoll->IsActive()) {
            PrintAt("enemy: ", ragdoll->gameObject()->Name() + " fell as a ragdoll",
                    ragdoll->transform()->Position());
            settlingRagdolls_.push_back({ragdoll, HighestLimb(*ragdoll)});
        }
    }
    fallingRagdolls_.clear();
    // The predicate also does the per-frame work: it raises the highest limb while the ragdoll is
    // active, and on the first frame it is not, prints the result and removes the entry. With
    // heights of 0.9, 1.6 and 0.3 over three frames, the line says 1.6. A ragdoll whose object is
    // gone is removed without a line.
    std::erase_if(settlingRagdolls_, [](SettlingRagdoll& settling) {
        const game::RagdollOnDeath* ragdoll = settling.ragdoll.Get();
        if (ragdoll == nullptr) {
            return true;
        }
        if (ragdoll->IsActive()) {
            settling.highestLimb = std::max(settling.highestLimb, HighestLimb(*ragdoll));
            return false;
        }
        std::printf("enemy: %s ragdoll settled, its limbs at most %.1f above it\n",
                    ragdoll->gameObject()->Name().c_str(), settling.highestLimb);
        std::fflush(stdout);
        return true;
    });
}

void PlayTrace::FollowChunks(const engine::World& world) {
    // The old scene's subscriptions go first, so that handlers holding its chunk pointers are not
    // kept beside the new ones.
    chunkUnlocks_.Clear();
    for (game::MapChunk* chunk : world.FindObjectsOfType<game::MapChunk>(true)) {
        chunkUnlocks_.Add(chunk->OnChunkUnlocked(), [chunk] {
            std::printf("chunk: %s unlocked\n", chunk->gameObject()->Name().c_str());
            std::fflush(stdout);
        });
    }
}

// Once per nest run, when its level is built: the chunks in the order made, then where the
// player entered.
void PlayTrace::TraceNestLevel() {
    auto* run = dynamic_cast<game::IZombieNestsGameplayServices*>(nestsCore_->Gameplay());
    // An unfinished level is not marked as traced, so it is tried again each frame until the build
    // is done. Once no run is left, the mark and the mutagen subscription are cleared; the handler
    // refers to the run's progress service, and a later run must count as new even at the same
    // address.
    if (run == nullptr || run == tracedNest_ ||
        !run->GameplayProgressService().IsLevelBuildingFinished()) {
        if (run == nullptr) {
            tracedNest_ = nullptr;
            nestMutagen_.Reset();
        }
        return;
    }
    tracedNest_ = run;
    game::IZombieNestGameplayProgressService& progress = run->GameplayProgressService();
    nestMutagen_ =
        engine::ScopedSubscription(progress.OnMutagenCollected(), [&progress](int amount) {
            std::printf("nest: mutagen %d collected (%d) at %.2f\n", amount,
                        progress.GetCollectedMutagen(), engine::Time::TimeSinceStart());
            std::fflush(stdout);
        });
    if (const engine::Transform* parent = run->ChunkFactory().ChunksParent()) {
        for (int i = 0; i < parent->ChildCount(); ++i) {
            const engine::Transform* child = parent->GetChild(i);
            // Other objects may stand under the same parent; only children with a chunk component
            // are listed, in child order.
            if (child->gameObject()->GetComponent<game::ZombieNestChunk>() != nullptr) {
                PrintAt("nest: ", child->gameObject()->Name(), child->Position());
            }
        }
    }
    if (game::IDamageable* player = gameplay_->GetPlayer()) {
        PrintAt("nest: ", "player entered", player->GetTransform()->Position());
    }
}

// Assigning each subscription replaces the one made for the former container. The pointers set
// here are used by AfterFrame without a check, so this has to run before the rest of the frame's
// work.
void PlayTrace::FollowProject(engine::DiContainer& project) {
    project_ = &project;
    nestsCore_ = &project.Resolve<game::IZombieNestsCoreGameplay>();
    gameplay_ = &project.Resolve<game::IPlayerGameplayFacade>();
    uiProvider_ = &project.Resolve<game::UIManagerProvider>();
    time_ = &project.Resolve<game::ITimeService>();
    game::IEnemyFacade& enemies = project.Resolve<game::IEnemyFacade>();
    enemySpawned_ =
        engine::ScopedSubscription(enemies.Spawning().OnEnemySpawned(),
                                   [](game::ActorEnemy& enemy) { PrintEnemy("spawned", enemy); });
    enemyDied_ =
        engine::ScopedSubscription(enemies.Combat().OnEnemyDeath(), [this](game::IEnemy& enemy) {
            PrintEnemy("died", enemy);
            // The ragdoll is only queued, because it takes over after the handlers of the death
            // have run; checked here it could still be inactive. An enemy without the component
            // gets its death line and nothing more.
            if (auto* actor = dynamic_cast<game::ActorEnemy*>(&enemy)) {
                if (auto* ragdoll = actor->GetComponent<game::RagdollOnDeath>()) {
                    fallingRagdolls_.emplace_back(ragdoll);
                }
            }
        });
    resourceAdded_ = engine::ScopedSubscription(
        project.Resolve<game::IInventory>().OnResourceAddedWithSource(),
        [](game::Resource& resource, int amount, std::string_view source) {
            // A string_view need not end in a zero byte, so its length is passed as the precision,
            // which printf takes as an int.
            std::printf("loot: %s %d from %.*s\n", resource.Key().c_str(), amount,
                        static_cast<int>(source.size()), source.data());
            std::fflush(stdout);
        });
    cinematicStarted_ = engine::ScopedSubscription(
        project.Resolve<game::ICinematicsService>().OnCinematicStart(),
        [](game::Cinematic& cinematic) {
            std::printf("cinematic: %s started\n", cinematic.gameObject()->Name().c_str());
            std::fflush(stdout);
        });
    playerRespawned_ = engine::ScopedSubscription(gameplay_->Combat().OnPlayerRespawn(), [] {
        const game::PlayerBehaviour* player = game::PlayerBehaviour::Instance();
        if (player == nullptr) {
            return;
        }
        const engine::Vector3 at = player->transform()->Position();
        std::printf("player: respawned at %.1f %.1f (health %d/%d)\n", at.x, at.z,
                    player->CurrentHealth(), player->MaxHealth());
        std::fflush(stdout);
    });
}

void PlayTrace::AfterFrame(engine::DiContainer* project, const engine::World& world) {
    if (project == nullptr) {
        return;
    }
    if (project != project_) {
        FollowProject(*project);
    }
    game::IDamageable* player = gameplay_->GetPlayer();
    // The death subscription belongs to one player object, so a new one replaces it and a null
    // player leaves it empty. Resetting the position keeps the new player's starting point from
    // being reported as a teleport from the old one's.
    if (player != followedPlayer_) {
        followedPlayer_ = player;
        playerAt_.reset();
        playerDied_ = player == nullptr
                          ? engine::ScopedSubscription()
                          : engine::ScopedSubscription(
                                player->OnDeath(), [player](game::ActorView*, const auto&) {
                                    PrintAt("player: ", "died", player->GetTransform()->Position());
                                });
    }
    game::IUIManager* ui = uiProvider_->UIManager;
    // A different UI manager is taken as the sign of a new scene, so the map chunks are looked up
    // again here and not on every frame.
    if (ui != followedUi_) {
        followedUi_ = ui;
        dialogOpened_ =
            ui == nullptr
                ? engine::ScopedSubscription()
                : engine::ScopedSubscription(ui->OnDialogOpened(), [](game::Dialog& dialog) {
                      std::printf("dialog: %s opened\n", dialog.gameObject()->Name().c_str());
                      std::fflush(stdout);
                  });
        FollowChunks(world);
    }
    if (player != nullptr) {
        TraceTeleport(*player);
    }
    // Ragdolls and the nest level need no UI, so they are traced even while there is none; the
    // panels below wait for it.
    TraceRagdolls();
    TraceNestLevel();
    if (ui != nullptr) {
        TracePanel(*ui);
        TraceDetector(*ui);
        if (time_ != nullptr) {
            shop_.AfterFrame(*ui, *time_);
        }
        sandwich_.AfterFrame(*ui);
        tooltips_.AfterFrame(*ui);
        inventory_.AfterFrame(*ui);
        render_.AfterFrame(*ui);
    }
}

}  // namespace ashcamp
