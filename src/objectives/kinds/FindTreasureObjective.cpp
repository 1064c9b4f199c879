/*
 * Runs a hunt over a list of holes through coroutines that outlive the calls starting them.
 * Starting creates the holes one by one, inactive, then wakes the first and fetches the detector
 * widget on the side. From there a single index drives everything: Update measures to the hole at
 * that index, and each dig drops its loot, moves the index on and wakes the next hole or completes
 * the objective. After a wait, a coroutine first checks that the objective still exists before it
 * touches a member; those tied to one start also compare its run number.
 */
#include "objectives/kinds/FindTreasureObjective.h"

#include <algorithm>

#include "assets/pools/IUiPool.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/IMetalDetectorWavesVfx.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/items/IItemsFactory.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/utils/Constants.h"
#include "objectives/IObjectiveSystem.h"
#include "ui/dialogs/InformationalDialog.h"
#include "ui/hud/GameplayDialog.h"
#include "world/MetalDetectorWidget.h"
#include "world/treasure/IEnvironmentFactory.h"
#include "world/treasure/TreasureHole.h"

namespace game {
namespace {

constexpr const char* kLootSource = "metal_detector_find";
constexpr float kLootFlySeconds = 0.5F;
constexpr float kFloatingTextSeconds = 1.5F;

bool IsPlayer(const engine::Collider& collider) {
    return collider.gameObject()->Layer() == Constants::PLAYER_LAYER;
}

}  // namespace

void TreasureHoleSetup::Describe(engine::Schema<TreasureHoleSetup>& s) {
    s.Field("name", &TreasureHoleSetup::name);
    s.Field("guid", &TreasureHoleSetup::guid);
    s.Field("position", &TreasureHoleSetup::position);
    s.Field("lootToDrop", &TreasureHoleSetup::lootToDrop);
    s.Field("objectMesh", &TreasureHoleSetup::objectMesh);
    s.Field("amountPerLootDrop", &TreasureHoleSetup::amountPerLootDrop);
    s.Field("floatingText", &TreasureHoleSetup::floatingText);
}

void FindTreasureObjective::Describe(engine::Schema<FindTreasureObjective>& s) {
    s.Base<Objective>();
    s.Field("maxDistance", &FindTreasureObjective::maxDistance);
    s.Field("treasureHoleSetups", &FindTreasureObjective::treasureHoleSetups);
    s.Field("followTarget", &FindTreasureObjective::followTarget);
}

void FindTreasureObjective::InjectFrom(engine::IInstantiator& instantiator) {
    Objective::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &FindTreasureObjective::ConstructFindTreasure);
}

// Keeps plain pointers, so the services must outlive the objective. StartObjective reads a null
// environmentFactory_ as a sign that this method has not run.
void FindTreasureObjective::ConstructFindTreasure(IUiPool& uiPool, IUIManager& uiManager,
                                                  IEnvironmentFactory& environmentFactory,
                                                  IMetalDetectorWavesVfx& wavesVfx,
                                                  ICheckpointService& checkpoints,
                                                  ILocalizationService& localization,
                                                  IItemsFactory& itemsFactory,
                                                  IPlayerGameplayFacade& playerGameplay) {
    uiPool_ = &uiPool;
    uiManager_ = &uiManager;
    environmentFactory_ = &environmentFactory;
    wavesFactory_ = &wavesVfx;
    checkpoints_ = &checkpoints;
    localization_ = &localization;
    itemsFactory_ = &itemsFactory;
    playerGameplay_ = &playerGameplay;
}

// The name is the key under which a hole's loot counts as dropped. Changing the objective's id or
// the hole's guid makes a new key, and the hole pays out again.
std::string FindTreasureObjective::CheckpointName(const TreasureHoleSetup& setup) const {
    return "MetalDetector_" + Id() + "_" + setup.guid;
}

void FindTreasureObjective::StartObjective() {
    Objective::StartObjective();
    // Must come before the new hunt fills the list, so the old holes go back to the factory first.
    // It uses the factory only for holes in the list, which is why it can precede the null check.
    EndRun();
    pointsCollected = 0;
    dugHoleIndex_ = 0;
    if (environmentFactory_ == nullptr) {
        engine::log::Error("[FindTreasureObjective] " + Label() +
                           " is not constructed; the hunt does not start");
        return;
    }
    // The raised number outdates a hunt still waiting: if run 1 awaits a hole when a second start
    // makes run_ 2, it wakes to 1 != 2, hands that hole back and stops.
    StartHunt(Watch(), ++run_).Forget();
}

engine::Task<void> FindTreasureObjective::StartHunt(engine::LifetimeWatch alive, int run) {
    if (treasureHoleSetups.empty()) {
        engine::log::Error("[FindTreasureObjective] " + Label() +
                           " has no treasure holes; the hunt does not start");
        co_return;
    }
    // One after another, so the holes come in digging order; the list is read anew after
    // every wait.
    for (std::size_t i = 0; i < treasureHoleSetups.size(); ++i) {
        // Copied rather than referenced, because the list may change during the wait below.
        const engine::Vector3 position = treasureHoleSetups[i].position;
        TreasureHole* hole =
            co_await environmentFactory_->CreateTreasureHole(*transform(), position);
        // Comes before the run check, since run_ is itself a member and cannot be read once the
        // objective is gone.
        if (alive.Expired()) {
            co_return;
        }
        if (run != run_ || i >= treasureHoleSetups.size()) {
            environmentFactory_->Put(hole);
            co_return;
        }
        const TreasureHoleSetup& setup = treasureHoleSetups[i];
        if (hole == nullptr) {
            engine::log::Error("[FindTreasureObjective] " + Label() + ": the treasure hole \"" +
                               setup.guid + "\" could not be made; the hunt does not start");
            EndRun();  // no half a hunt left lying in the world
            co_return;
        }
        hole->SetModelMesh(setup.objectMesh.Shared());
        // Holes wait inactive until ActivateHole reaches their index, which keeps the digging
        // order.
        hole->gameObject()->SetActive(false);
        treasures_.emplace_back(hole);
    }
    // Not awaited, so the first hole can be dug while the widget is still on its way, or even if
    // none comes.
    ShowWidget(alive, run).Forget();
    ActivateHole(0);
}

engine::Task<void> FindTreasureObjective::ShowWidget(engine::LifetimeWatch alive, int run) {
    MetalDetectorWidget* widget = co_await uiPool_->TakeMetalDetectorWidget();
    if (alive.Expired()) {
        co_return;
    }
    if (widget == nullptr) {
        engine::log::Error("[FindTreasureObjective] " + Label() +
                           ": no metal detector widget to show");
        co_return;
    }
    // The widget arrived too late, after a new start or after completion, when no later step would
    // hide it; it is hidden here and not kept.
    if (run != run_ || Completed()) {
        widget->Hide();
        co_return;
    }
    // Stored before the dialog is looked up, so CompleteObjective and EndRun can hide the widget
    // even when there is no dialog to hold it.
    widget_ = widget;
    auto* gameplay = uiManager_->GetDialog<GameplayDialog>();
    if (gameplay == nullptr) {
        engine::log::Error("[FindTreasureObjective] " + Label() +
                           ": no gameplay dialog to show the metal detector in");
        co_return;
    }
    engine::Transform& shown = *widget->transform();
    shown.SetParent(gameplay->transform(), false);
    shown.SetLocalPosition(engine::Vector3::zero);
    shown.SetLocalRotation(engine::Quaternion::identity);
    shown.SetLocalScale(engine::Vector3::one);
}

// An index past the end or a hole already destroyed is passed over silently.
void FindTreasureObjective::ActivateHole(std::size_t index) {
    if (index < treasures_.size()) {
        if (TreasureHole* hole = treasures_[index].Get()) {
            hole->gameObject()->SetActive(true);
        }
    }
}

bool FindTreasureObjective::IsCurrent() {
    IObjectiveSystem* system = ObjectiveSystem();
    return system != nullptr && system->GetCurrentObjective() == this;
}

// False until the first hole is in the list, and again once all are dug: with three holes, indexes
// 0 to 2 are running and 3 is not. Callers rely on it before indexing with dugHoleIndex_.
bool FindTreasureObjective::HuntRunning() const {
    return !Completed() && static_cast<std::size_t>(dugHoleIndex_) < treasures_.size();
}

void FindTreasureObjective::Update() {
    IObjectiveSystem* system = ObjectiveSystem();
    const Objective* current = system != nullptr ? system->GetCurrentObjective() : nullptr;
    MetalDetectorWidget* widget = widget_.Get();
    // Only a different current objective stops the readout; with no current objective at all it
    // goes on.
    if ((current != nullptr && current != this) || widget == nullptr || !HuntRunning()) {
        return;
    }
    const engine::Vector3 player = playerGameplay_->GetPlayerPosition();
    const engine::Vector3 hole =
        treasureHoleSetups[static_cast<std::size_t>(dugHoleIndex_)].position;
    widget->SetText(engine::Vector3::Distance(player, hole), maxDistance);
    if (engine::GameObject* waves = wavesVfx_.Get()) {
        waves->transform()->SetPosition(player);
        const engine::Vector3 away = player - hole;
        // A player exactly on the hole gives a zero vector, which has no direction, so the waves
        // keep their last facing.
        if (away.SqrMagnitude() > 0.0F) {
            waves->transform()->SetForward(away);
        }
    }
}

// Reacting to staying, not just entering, lets the waves appear when the objective becomes current
// with the player already inside. As this can be called again and again, the loading and missing
// flags hold back a second request while one is pending or after one has failed.
void FindTreasureObjective::OnTriggerStay(engine::Collider& other) {
    // A completed hunt asks for no waves while it is still the current objective.
    if (!IsPlayer(other) || wavesVfx_ || isVfxLoading_ || wavesMissing_ || Completed() ||
        !IsCurrent()) {
        return;
    }
    ShowWaves(Watch()).Forget();
}

engine::Task<void> FindTreasureObjective::ShowWaves(engine::LifetimeWatch alive) {
    isVfxLoading_ = true;
    engine::GameObject* waves = co_await wavesFactory_->CreateMetalDetectorWavesVfx({});
    if (alive.Expired()) {
        co_return;
    }
    isVfxLoading_ = false;
    if (waves == nullptr) {
        wavesMissing_ = true;
        engine::log::Error("[FindTreasureObjective] " + Label() +
                           ": the metal detector's waves could not be made");
        co_return;
    }
    // The last hole can be dug while the effect loads. CompleteObjective had nothing to destroy
    // then, so the late effect is removed here.
    if (Completed()) {
        waves->Destroy();
        co_return;
    }
    wavesVfx_ = waves;
}

void FindTreasureObjective::OnTriggerExit(engine::Collider& other) {
    if (IsPlayer(other)) {
        DestroyWaves();
    }
}

void FindTreasureObjective::DestroyWaves() {
    if (engine::GameObject* waves = wavesVfx_.Get()) {
        waves->Destroy();
    }
    wavesVfx_ = nullptr;
}

// Digs are matched to holes by order alone: each call counts for the hole at dugHoleIndex_,
// whichever hole it came from. Loot and text must therefore be handled before the index moves on.
void FindTreasureObjective::OnDig() {
    if (!HuntRunning()) {
        engine::log::Warning("[FindTreasureObjective] " + Label() +
                             ": a dig came with no hole left to dig; ignored");
        return;
    }
    const auto index = static_cast<std::size_t>(dugHoleIndex_);
    const TreasureHoleSetup& setup = treasureHoleSetups[index];
    DropLoot(Watch(), setup).Forget();
    const TreasureHole* hole = treasures_[index].Get();
    // A hole destroyed in the meantime still gets its text, at the configured position.
    ShowFloatingText(setup, hole != nullptr ? hole->transform()->Position() : setup.position);
    ++dugHoleIndex_;
    if (static_cast<std::size_t>(dugHoleIndex_) < treasures_.size()) {
        ActivateHole(static_cast<std::size_t>(dugHoleIndex_));
        return;
    }
    // The whole hunt counts as one point, given after the last hole; single digs report no
    // progress.
    ++pointsCollected;
    if (IObjectiveSystem* system = ObjectiveSystem()) {
        system->OnProgressUpdated(*this);
    }
    CompleteObjective();
}

// The setup is taken by value because the drops go on after OnDig has returned, when the list it
// came from may have changed.
engine::Task<void> FindTreasureObjective::DropLoot(engine::LifetimeWatch alive,
                                                   TreasureHoleSetup setup) {
    const std::string checkpoint = CheckpointName(setup);
    if (checkpoints_->IsCheckpointCompleted(checkpoint)) {
        co_return;  // dropped in an earlier run
    }
    const int share = setup.amountPerLootDrop;
    if (share < 1) {
        engine::log::Error("[FindTreasureObjective] " + Label() + ": the treasure hole \"" +
                           setup.guid + "\" has amountPerLootDrop " + std::to_string(share) +
                           "; each of its packs drops whole");
    }
    for (const ResourcePack& pack : setup.lootToDrop) {
        const ResourceBaseConfig* resource = pack.resource.Get();
        if (resource == nullptr || resource->key.empty()) {
            engine::log::Error("[FindTreasureObjective] " + Label() + ": a pack of " +
                               std::to_string(pack.amount) + " in the treasure hole \"" +
                               setup.guid + "\" has no resource configuration; skipped");
            continue;
        }
        // Splits a pack into drops of at most one share: 25 with a share of 10 gives 10, 10 and 5.
        // An amount of zero or less drops nothing, and a share below 1 takes the whole remainder
        // at once, which also keeps the loop from running forever.
        for (int remainder = pack.amount; remainder > 0;) {
            const int amount = share < 1 ? remainder : std::min(remainder, share);
            ResourceLootDropRequest drop;
            drop.position = setup.position;
            drop.resourceKey = resource->key;
            drop.source = kLootSource;
            drop.dropForce = engine::Vector3::zero;
            drop.amount = amount;
            drop.flyDuration = kLootFlySeconds;
            drop.pickupAfterTime = -1.0F;
            drop.shadow = false;
            co_await itemsFactory_->CreateResourceLootDrop(drop);
            if (alive.Expired()) {
                co_return;
            }
            remainder -= amount;
        }
    }
    // Marked only after the last drop, so a payout cut short by the objective's end leaves the
    // hole unmarked. Skipped packs do not hold the mark back.
    checkpoints_->CompleteCheckpoint(checkpoint);
}

void FindTreasureObjective::ShowFloatingText(const TreasureHoleSetup& setup,
                                             const engine::Vector3& at) {
    if (setup.floatingText.empty()) {
        return;
    }
    auto* messages = uiManager_->GetDialog<InformationalDialog>();
    if (messages == nullptr) {
        engine::log::Error("[FindTreasureObjective] " + Label() +
                           ": no informational dialog for \"" + setup.floatingText + "\"");
        return;
    }
    messages->Show(uiManager_->ConvertWorldToUISpace(at).uiPosition,
                   localization_->GetLocalizedString(setup.floatingText), kFloatingTextSeconds);
}

// The base may refuse to complete, in which case widget and waves stay. On success both go, but
// the holes remain in the world until a new start calls EndRun.
void FindTreasureObjective::CompleteObjective() {
    Objective::CompleteObjective();
    if (!Completed()) {
        return;  // a required objective is still open
    }
    if (MetalDetectorWidget* widget = widget_.Get()) {
        widget->Hide();
    }
    widget_ = nullptr;
    DestroyWaves();
}

void FindTreasureObjective::EndRun() {
    for (const engine::Ref<TreasureHole>& hole : treasures_) {
        if (TreasureHole* left = hole.Get()) {
            environmentFactory_->Put(left);
        }
    }
    // Emptying the list also makes HuntRunning false, so Update and OnDig do nothing until new
    // holes arrive.
    treasures_.clear();
    if (MetalDetectorWidget* widget = widget_.Get()) {
        widget->Hide();
    }
    widget_ = nullptr;
    DestroyWaves();
}

}  // namespace game
