/*
 * Shows one box as either closed or open and plays clips on it. The two look objects are toggled
 * as a pair, and their active flags are the sole record of which look is on. The state of the last
 * clip played is kept so that OnDisable can detach its callback and freeze it.
 */
#include "liveops/race/ui/RaceEventBoxWidget.h"

#include <utility>

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimationState.h"
#include "engine/random/Random.h"
#include "engine/ui/Image.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {
namespace {

void ShowRandomBoxSprite(engine::Image* image, const std::vector<SpriteAddress>& sprites) {
    if (image == nullptr || sprites.empty()) {
        return;
    }
    ShowSprite(image, sprites[static_cast<std::size_t>(
                          engine::Random::Range(0, static_cast<int>(sprites.size())))]);
}

}  // namespace

void RaceEventBoxWidget::Describe(engine::Schema<RaceEventBoxWidget>& s) {
    s.Field("animationPlayer", &RaceEventBoxWidget::animationPlayer);
    s.Field("closedBoxImage", &RaceEventBoxWidget::closedBoxImage);
    s.Field("openedBoxImage", &RaceEventBoxWidget::openedBoxImage);
    s.Field("closedBox", &RaceEventBoxWidget::closedBox);
    s.Field("openedBox", &RaceEventBoxWidget::openedBox);
    s.Field("closedBoxSprites", &RaceEventBoxWidget::closedBoxSprites);
    s.Field("openedBoxSprites", &RaceEventBoxWidget::openedBoxSprites);
}

void RaceEventBoxWidget::ShowLook(bool opened) {
    if (engine::GameObject* look = closedBox.Get()) {
        look->SetActive(!opened);
    }
    if (engine::GameObject* look = openedBox.Get()) {
        look->SetActive(opened);
    }
}

void RaceEventBoxWidget::SetRandomClosedBoxSprite() {
    ShowLook(false);
    ShowRandomBoxSprite(closedBoxImage.Get(), closedBoxSprites);
}

// The look is switched first and does not depend on the sprite: with an empty sprite list the open
// box still appears, with the image it already has.
void RaceEventBoxWidget::SetRandomOpenedBoxVisuals() {
    ShowLook(true);
    ShowRandomBoxSprite(openedBoxImage.Get(), openedBoxSprites);
}

bool RaceEventBoxWidget::IsOpened() const {
    const engine::GameObject* look = openedBox.Get();
    return look != nullptr && look->ActiveSelf();
}

void RaceEventBoxWidget::PlayAnimation(const engine::ClipTransition& clip,
                                       std::function<void()> onComplete) {
    engine::AnimationPlayer* player = animationPlayer.Get();
    if (player == nullptr) {
        return;
    }
    state_ = player->Play(clip, clip.fadeDuration, engine::FadeMode::FromStart);
    // Without a player or a state, `onComplete` is dropped and never runs, so callers must not
    // rely on it to go on.
    if (state_ != nullptr && onComplete) {
        state_->SetEndEvent(std::move(onComplete));
    }
}

void RaceEventBoxWidget::OnDisable() {
    if (state_ == nullptr) {
        return;
    }
    // The end event is cleared before the time is moved, so the jump cannot fire the callback of a
    // box that is being taken away. Speed zero then holds the pose.
    state_->SetEndEvent({});
    state_->SetTime(1.0F);
    state_->SetSpeed(0.0F);
}

}  // namespace game
