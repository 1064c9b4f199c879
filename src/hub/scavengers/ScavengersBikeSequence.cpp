/*
 * Shows the scavengers' run in the camp as a walk to the bike, a ride out and a ride home. Closing
 * the dialog starts the walk, each arrival raises scavengersInBike_, and the second one plays the
 * departure. Tick then watches the run and starts the return, whose end seats the pair again.
 * scavengersInBike_, sequenceInProgress_ and isArrived_ together decide which step may start.
 * Construct has to supply the services before the other steps can work.
 */
#include "hub/scavengers/ScavengersBikeSequence.h"

#include "engine/animation/AnimationState.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/hub/INpcService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/frame/IUpdateService.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/Scene.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "hub/npcs/ScavengerNpc.h"
#include "hub/npcs/ScavengersHugSequence.h"
#include "hub/scavengers/IScavengersFacade.h"
#include "hub/scavengers/IScavengersLootService.h"
#include "hub/scavengers/IScavengersStateService.h"
#include "hub/scavengers/ui/ScavengersDialog.h"

namespace game {

namespace {

// Bike parts are optional: an empty reference is passed over.
void ShowBikePart(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// Without a bike target the scavenger stays where it is.
void PlaceAtBike(const engine::Ref<ScavengerNpc>& npc) {
    if (npc && npc->BikeTarget() != nullptr) {
        npc->transform()->SetPosition(npc->BikeTarget()->Position());
        npc->transform()->SetRotation(npc->BikeTarget()->Rotation());
    }
}

}  // namespace

void ScavengersBikeSequence::Describe(engine::Schema<ScavengersBikeSequence>& s) {
    s.Field("scavengerBoy", &ScavengersBikeSequence::scavengerBoy);
    s.Field("scavengerGirl", &ScavengersBikeSequence::scavengerGirl);
    s.Field("bikeGirlModel", &ScavengersBikeSequence::bikeGirlModel);
    s.Field("bikeBoyModel", &ScavengersBikeSequence::bikeBoyModel);
    s.Field("bikeModel", &ScavengersBikeSequence::bikeModel);
    s.Field("bikeAnimationPlayer", &ScavengersBikeSequence::bikeAnimationPlayer);
    s.Field("gatesAnimationPlayer", &ScavengersBikeSequence::gatesAnimationPlayer);
    s.Field("bikeFixed", &ScavengersBikeSequence::bikeFixed);
    s.Field("bikeIdle", &ScavengersBikeSequence::bikeIdle);
    s.Field("bikeDepartClip", &ScavengersBikeSequence::bikeDepartClip);
    s.Field("bikeArriveClip", &ScavengersBikeSequence::bikeArriveClip);
    s.Field("gatesOpen", &ScavengersBikeSequence::gatesOpen);
    s.Field("npcConfig", &ScavengersBikeSequence::npcConfig);
    s.Field("repairableBike", &ScavengersBikeSequence::repairableBike);
    s.Field("hugSequence", &ScavengersBikeSequence::hugSequence);
}

void ScavengersBikeSequence::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ScavengersBikeSequence::Construct);
}

void ScavengersBikeSequence::Construct(ISceneService& scenes, IScavengersFacade& scavengers,
                                       INpcService& npcs, IUpdateService& updates,
                                       IUIManager& uiManager) {
    scavengers_ = &scavengers;
    npcs_ = &npcs;
    updates_ = &updates;
    subscriptions_.Clear();
    if (!scavengerBoy || !scavengerGirl) {
        engine::log::Error("[ScavengersBikeSequence] " + gameObject()->Name() +
                           " misses a scavenger");
        // A null scavengers_ switches the component off: Tick and OnStartScavenge return early,
        // and no handler has been subscribed yet, so the later code can use both scavengers
        // unchecked.
        scavengers_ = nullptr;
        return;
    }
    // Runs before the OnStateChange subscription, so a change raised by this first query is not
    // handled a second time. Passing false puts the pair away at once if a run is already on.
    RefreshState(false);
    subscriptions_.Add(scenes.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
    for (const engine::Ref<ScavengerNpc>& npc : {scavengerBoy, scavengerGirl}) {
        subscriptions_.Add(npc->OnDestinationReached(), [this] { OnScavengerEnterBike(); });
    }
    // Passing true leaves a newly started run alone here; the departure waits for the dialog to
    // close.
    subscriptions_.Add(scavengers.State().OnStateChange(), [this] { RefreshState(true); });
    if (repairableBike) {
        subscriptions_.Add(repairableBike->OnAssembleCompleted, [this] { OnBikeAssembled(); });
        subscriptions_.Add(repairableBike->OnInitialized, [this] { OnBikeInit(); });
    }
    if (hugSequence) {
        subscriptions_.Add(hugSequence->OnHugSequenceOver, [this] { RefreshState(false); });
    }
    const engine::Ref<ScavengersBikeSequence> self(this);
    IUIManager* ui = &uiManager;
    // The callback may run after this component is gone, hence the check through the Ref. The
    // inner lambda can hold a plain pointer because its subscription sits in the component's own
    // bag. If no dialog is found, nothing triggers a departure.
    Scene::Ready([self, ui] {
        ScavengersBikeSequence* sequence = self.Get();
        auto* dialog = sequence != nullptr ? ui->GetDialog<ScavengersDialog>() : nullptr;
        if (dialog != nullptr) {
            sequence->subscriptions_.Add(dialog->OnClosed,
                                         [sequence] { sequence->OnStartScavenge(); });
        }
    });
}

void ScavengersBikeSequence::OnEnable() {
    // registered_ keeps the component from being added twice, and lets OnDisable remove only what
    // was added.
    if (updates_ != nullptr && !registered_) {
        updates_->Add(this);
        registered_ = true;
    }
}

void ScavengersBikeSequence::OnDisable() {
    if (updates_ != nullptr && registered_) {
        updates_->Remove(this);
        registered_ = false;
    }
}

// An unset npcConfig counts as not rescued.
bool ScavengersBikeSequence::Rescued() {
    const NpcConfig* config = npcConfig.Get();
    return config != nullptr && npcs_->IsNpcSaved(config->Id);
}

void ScavengersBikeSequence::RefreshState(bool playStateTransitionAnimation) {
    const ScavengeState state = scavengers_->State().GetScavengeState();
    if (state != ScavengeState::InProgress) {
        // isArrived_ follows the saved state, not the ride, so it can turn true while the pair is
        // still on the bike. That is why OnStartScavenge checks scavengersInBike_ as well.
        isArrived_ = true;
        if (!Rescued()) {
            scavengerBoy->gameObject()->SetActive(false);
            return;
        }
        scavengerBoy->SetSitTarget();
        scavengerGirl->SetSitTarget();
        return;
    }
    if (playStateTransitionAnimation) {
        return;
    }
    ShowBikePart(bikeModel, false);
    for (const engine::Ref<ScavengerNpc>& npc : {scavengerGirl, scavengerBoy}) {
        if (engine::GameObject* figure = npc->Model()) {
            figure->SetActive(false);
        }
        PlaceAtBike(npc);
    }
    // Two means both are away, which lets Tick start the return although no departure was played.
    scavengersInBike_ = 2;
}

void ScavengersBikeSequence::OnStartScavenge() {
    // The dialog can close without a run having been started, so the state is asked first.
    if (scavengers_ == nullptr ||
        scavengers_->State().GetScavengeState() != ScavengeState::InProgress) {
        return;
    }
    // One departure at a time, and only from the camp.
    if (sequenceInProgress_ || !isArrived_ || scavengersInBike_ != 0) {
        return;
    }
    // Both flags are set before the targets. Should the walk and the ride end at once, the end
    // callback must be the last to write sequenceInProgress_, or it would stay true and block the
    // return.
    isArrived_ = false;
    sequenceInProgress_ = true;
    scavengerBoy->SetBikeTarget();
    scavengerGirl->SetBikeTarget();
}

bool ScavengersBikeSequence::BothHeadForTheBike() const {
    return scavengerBoy->TargetState() == ScavengerState::Bike &&
           scavengerGirl->TargetState() == ScavengerState::Bike;
}

void ScavengersBikeSequence::OnScavengerEnterBike() {
    // Reaching a seat raises the same event, so arrivals count only while both are bound for the
    // bike, and never beyond two.
    if (!BothHeadForTheBike() || scavengersInBike_ >= 2) {
        return;
    }
    ++scavengersInBike_;
    // The count decides which rider shows, not who arrived: 1 shows bikeBoyModel, 2 adds
    // bikeGirlModel.
    ShowBikePart(bikeBoyModel, scavengersInBike_ > 0);
    ShowBikePart(bikeGirlModel, scavengersInBike_ > 1);
    if (scavengersInBike_ == 2) {
        Play(gatesAnimationPlayer, gatesOpen);
        const engine::Ref<ScavengersBikeSequence> self(this);
        // The sequence stays busy until the departure clip ends. A return that falls due earlier
        // is refused by StartReturn and tried again on later ticks.
        Play(bikeAnimationPlayer, bikeDepartClip, [self] {
            if (self) {
                self->sequenceInProgress_ = false;
            }
        });
    }
}

void ScavengersBikeSequence::Tick() {
    if (scavengers_ == nullptr || scavengersInBike_ <= 0) {
        return;
    }
    const ScavengeState state = scavengers_->State().GetScavengeState();
    // ReadyToClaim covers a pair still away when the run ends, for instance after the component
    // was disabled. During the run, 6.5 seconds left still waits and 6.0 starts the return.
    if (state == ScavengeState::ReadyToClaim ||
        (state == ScavengeState::InProgress &&
         scavengers_->Loot().GetScavengeSecondsLeft() <= SCAVENGERS_ANIMATION_DELAY)) {
        StartReturn();
    }
}

void ScavengersBikeSequence::StartReturn() {
    // Tick keeps calling while the pair is away; the flag lets just one return play.
    if (sequenceInProgress_ || scavengersInBike_ <= 0) {
        return;
    }
    sequenceInProgress_ = true;
    PlaceAtBike(scavengerBoy);
    PlaceAtBike(scavengerGirl);
    // RefreshState hides the bike when the hub loads during a run, so it has to be shown before
    // the arrival clip. All parts are shown before Play, because without a clip ReturnOver runs
    // inside that call and must hide the riders last.
    ShowBikePart(bikeModel, true);
    ShowBikePart(bikeBoyModel, true);
    ShowBikePart(bikeGirlModel, true);
    Play(gatesAnimationPlayer, gatesOpen);
    const engine::Ref<ScavengersBikeSequence> self(this);
    Play(bikeAnimationPlayer, bikeArriveClip, [self] {
        if (self) {
            self->ReturnOver();
        }
    });
}

void ScavengersBikeSequence::ReturnOver() {
    for (const engine::Ref<ScavengerNpc>& npc : {scavengerBoy, scavengerGirl}) {
        npc->gameObject()->SetActive(true);
        npc->SetSitTarget();
        npc->PlayPuffVfx();
    }
    // A count of 0 stops Tick from asking for another return. isArrived_ is left alone: the ride
    // home can end seconds before the run does, and while it is false, closing the dialog in that
    // time sends nobody out again.
    scavengersInBike_ = 0;
    sequenceInProgress_ = false;
    ShowBikePart(bikeBoyModel, false);
    ShowBikePart(bikeGirlModel, false);
}

void ScavengersBikeSequence::OnBikeInit() {
    // During a run the idle clip and the seat are skipped, since the pair is away.
    if (scavengers_->State().GetScavengeState() != ScavengeState::InProgress &&
        repairableBike->Assembled()) {
        Play(bikeAnimationPlayer, bikeIdle);
        scavengerBoy->SetSitTarget();
    }
}

void ScavengersBikeSequence::OnBikeAssembled() {
    const engine::Ref<ScavengersBikeSequence> self(this);
    // The idle clip follows the repair clip, or starts at once if there is no repair clip to play.
    Play(bikeAnimationPlayer, bikeFixed, [self] {
        if (self) {
            Play(self->bikeAnimationPlayer, self->bikeIdle);
        }
    });
}

void ScavengersBikeSequence::Play(const engine::Ref<engine::AnimationPlayer>& player,
                                  const engine::ClipTransition& clip, std::function<void()> onEnd) {
    engine::AnimationState* state =
        player && clip.clip.Get() != nullptr ? player->Play(clip) : nullptr;
    // Running onEnd here keeps a missing player or clip from leaving sequenceInProgress_ set for
    // good. It also means the callback can run before Play returns, so callers must finish their
    // own state changes first.
    if (state == nullptr) {
        if (onEnd) {
            onEnd();
        }
        return;
    }
    if (onEnd) {
        state->SetEndEvent(std::move(onEnd));
    }
}

}  // namespace game
