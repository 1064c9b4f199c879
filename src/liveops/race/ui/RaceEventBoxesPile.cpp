/*
 * Builds a participant's pile of boxes from the UI pool and animates what was gained since the
 * last look. Setup clears the old bursts, returns the old boxes, takes a snapshot of score and
 * last-seen values, and starts a coroutine that first stacks the seen boxes and then drops in the
 * new ones. Each build runs under its own cancellation token, and the coroutines check that token
 * and the pile's lifetime after each wait before touching members again. `boxes_` holds the boxes
 * on loan from the pool until PutBoxesInPool hands them back.
 */
#include "liveops/race/ui/RaceEventBoxesPile.h"

#include <string>

#include "assets/pools/IUiPool.h"
#include "assets/pools/UiPoolAddresses.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/RectTransform.h"
#include "liveops/race/IRaceEventFacade.h"
#include "liveops/race/IRaceEventProgressService.h"
#include "liveops/race/IRaceEventSaveDataService.h"
#include "liveops/race/ui/RaceEventBoxWidget.h"

namespace game {
namespace {

// Seconds between the start of a box's appear clip and the squash of the pile.
constexpr double kSquashAfterAppear = 0.15;

void PlayPileClip(engine::AnimationPlayer* player, const engine::ClipTransition& clip) {
    if (player != nullptr && clip.clip.Get() != nullptr) {
        player->Play(clip, clip.fadeDuration, engine::FadeMode::FromStart);
    }
}

}  // namespace

void RaceEventBoxesPile::Describe(engine::Schema<RaceEventBoxesPile>& s) {
    s.Field("boxesParent", &RaceEventBoxesPile::boxesParent);
    s.Field("resourceParticlesBig", &RaceEventBoxesPile::resourceParticlesBig);
    s.Field("resourceParticlesSmall", &RaceEventBoxesPile::resourceParticlesSmall);
    s.Field("boxAppearClip", &RaceEventBoxesPile::boxAppearClip);
    s.Field("squashClip", &RaceEventBoxesPile::squashClip);
    s.Field("swingClip", &RaceEventBoxesPile::swingClip);
    s.Field("squashPlayer", &RaceEventBoxesPile::squashPlayer);
    s.Field("swingPlayer", &RaceEventBoxesPile::swingPlayer);
}

void RaceEventBoxesPile::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &RaceEventBoxesPile::Construct);
}

void RaceEventBoxesPile::Construct(IRaceEventFacade& raceEventFacade, IUiPool& uiPool) {
    facade_ = &raceEventFacade;
    uiPool_ = &uiPool;
}

// The index counts new boxes from zero, not their place in the pile, and must not be negative, as
// -1 would divide by zero. Indexes 0, 1, 2 and 3 wait 0.5, 0.25, about 0.17 and 0.125 seconds.
double RaceEventBoxesPile::CalculateDelayForBox(int boxIndex) {
    return 0.5 / static_cast<double>(boxIndex + 1);
}

void RaceEventBoxesPile::Setup(RaceEventParticipantTypeId type) {
    type_ = type;
    // Old bursts are cleared before the build starts, because the build itself may play them
    // again.
    StopParticles();
    CreateBoxes();
    PlayPileClip(swingPlayer.Get(), swingClip);
}

void RaceEventBoxesPile::StopParticles() {
    for (const auto& burst : {resourceParticlesBig, resourceParticlesSmall}) {
        if (engine::ParticleSystem* particles = burst.Get()) {
            particles->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
        }
    }
}

void RaceEventBoxesPile::CreateBoxes() {
    // The old boxes go back and the old token is replaced before anything else, so a build still
    // waiting on a take cannot add its box to the new pile.
    PutBoxesInPool();
    build_.Recreate();
    if (facade_ == nullptr || uiPool_ == nullptr) {
        return;
    }
    auto& progress = facade_->Progress();
    auto& saves = facade_->Saves();
    const int score = progress.GetProgress(type_);
    // The values are copied into the task, so later writes to the saves do not alter a running
    // build. Say a box stands for 10 points: a score of 37 with 3 boxes and 32 points last seen
    // gives no new box, but `gainedWithinBox` is true.
    Seen seen;
    seen.collectedBoxes = progress.CalculateBoxAmount(score);
    seen.previousBoxes = saves.GetLastSeenBoxesAmount(type_);
    seen.gainedWithinBox = saves.GetLastSeenProgress(type_) < score;
    AddBoxes(seen, build_.Token()).Forget();
}

void RaceEventBoxesPile::PutBoxesInPool() {
    if (uiPool_ != nullptr) {
        uiPool_->Put(boxes_);
    }
    boxes_.clear();
}

engine::Task<void> RaceEventBoxesPile::AddBoxes(Seen seen, engine::CancellationToken token) {
    // Taken before the first wait: once the pile is destroyed its members may not be read, and
    // this local watch can still tell.
    const engine::LifetimeWatch alive = Watch();
    // In turn, so they stack bottom first; none waits for more than its take.
    for (int box = 0; box < seen.previousBoxes; ++box) {
        co_await AddBox(box, token);
        if (alive.Expired() || token.IsCancellationRequested()) {
            co_return;
        }
    }
    // No new box: the top one opens right away, and a rise in score too small for a box gets the
    // small burst.
    if (seen.previousBoxes == seen.collectedBoxes) {
        SetLastBoxOpen();
        if (seen.gainedWithinBox) {
            if (engine::ParticleSystem* particles = resourceParticlesSmall.Get()) {
                particles->Play();
            }
        }
        co_return;
    }
    co_await ShowNewBoxes(seen.collectedBoxes, seen.previousBoxes, token);
}

engine::Task<void> RaceEventBoxesPile::ShowNewBoxes(int collected, int previous,
                                                    engine::CancellationToken token) {
    const engine::LifetimeWatch alive = Watch();
    if (engine::ParticleSystem* particles = resourceParticlesBig.Get()) {
        particles->Play();
    }
    // Goes on from the seen boxes: with 3 seen and 5 collected it adds boxes 3 and 4, after delays
    // for indexes 0 and 1.
    for (int box = previous; box < collected; ++box) {
        co_await engine::DelayRealtime(CalculateDelayForBox(box - previous), token);
        if (alive.Expired() || token.IsCancellationRequested()) {
            co_return;
        }
        RaceEventBoxWidget* added = co_await AddBox(box, token);
        if (alive.Expired() || token.IsCancellationRequested()) {
            co_return;
        }
        if (added != nullptr) {
            // Not awaited, so the next box's delay runs alongside this animation. The box is
            // passed as a Ref because it may be gone by the time the task uses it.
            PlayBoxAppearAnimation(engine::Ref<RaceEventBoxWidget>(added), token).Forget();
        }
    }
    // Opened after the loop, so that every box stays closed while others may still land on top of
    // it.
    SetLastBoxOpen();
    if (engine::ParticleSystem* particles = resourceParticlesBig.Get()) {
        particles->Stop();
    }
}

// Gives null when the pile is full, when the pool has no box to give, or when the build ended
// during the take. It uses the facade and pool unchecked, relying on the test in CreateBoxes.
engine::Task<RaceEventBoxWidget*> RaceEventBoxesPile::AddBox(int boxNumber,
                                                             engine::CancellationToken token) {
    const engine::LifetimeWatch alive = Watch();
    if (static_cast<int>(boxes_.size()) >= facade_->Progress().MaxBoxesAmount()) {
        co_return nullptr;
    }
    RaceEventBoxWidget* box =
        co_await uiPool_->Take<RaceEventBoxWidget>(ui_pool::Ui::RaceEventBoxWidget, token);
    if (box == nullptr) {
        co_return nullptr;
    }
    // A take that ends after the pile was closed or rebuilt goes straight back.
    if (alive.Expired() || token.IsCancellationRequested()) {
        uiPool_->Put(box);
        co_return nullptr;
    }
    box->gameObject()->SetName("RaceEventBoxWidget_" + std::to_string(boxNumber));
    engine::Transform* parent = boxesParent.Get() != nullptr
                                    ? static_cast<engine::Transform*>(boxesParent.Get())
                                    : transform();
    box->transform()->SetParent(parent, false);
    // A pooled box may still carry the transform of its last use.
    box->transform()->ResetLocal();
    box->gameObject()->SetActive(true);
    if (engine::RectTransform* rect = box->GetRectTransform()) {
        auto position = rect->AnchoredPosition();
        // The box is not in `boxes_` yet, so the size is the number of boxes below it: the first
        // sits at 0, the third at 2 * 90 = 180. Adding it to the list earlier would lift each box
        // by one step.
        position.y = static_cast<float>(boxes_.size()) * SINGLE_BOX_HEIGHT;
        rect->SetAnchoredPosition(position);
    }
    box->SetRandomClosedBoxSprite();
    boxes_.push_back(box);
    co_return box;
}

engine::Task<void> RaceEventBoxesPile::PlayBoxAppearAnimation(engine::Ref<RaceEventBoxWidget> box,
                                                              engine::CancellationToken token) {
    const engine::LifetimeWatch alive = Watch();
    if (RaceEventBoxWidget* live = box.Get()) {
        live->PlayAnimation(boxAppearClip, {});
    }
    co_await engine::DelayRealtime(kSquashAfterAppear, token);
    if (alive.Expired() || token.IsCancellationRequested()) {
        co_return;
    }
    PlayPileClip(squashPlayer.Get(), squashClip);
}

void RaceEventBoxesPile::SetLastBoxOpen() {
    if (!boxes_.empty()) {
        boxes_.back()->SetRandomOpenedBoxVisuals();
    }
}

void RaceEventBoxesPile::OnDisable() {
    // Cancelled before the boxes are returned, so that a build resuming later stops instead of
    // filling the emptied pile.
    build_.Cancel();
    PutBoxesInPool();
}

}  // namespace game
