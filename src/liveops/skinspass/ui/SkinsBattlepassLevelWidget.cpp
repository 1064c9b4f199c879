/*
 * Fills one list cell with a level's number, rewards and badge, and pops the reward buttons in
 * when the cell is enabled. Setup overwrites what the cell showed before, so one cell can serve
 * many levels; the pop is started from OnEnable, not from Setup. Construct must come before Setup
 * for the badge to be updated.
 */
#include "liveops/skinspass/ui/SkinsBattlepassLevelWidget.h"

#include <string>

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "liveops/skinspass/ISkinsBattlepassServices.h"
#include "liveops/skinspass/ui/SkinsBattlepassRewardButtons.h"

namespace game {

void SkinsBattlepassLevelWidget::Describe(engine::Schema<SkinsBattlepassLevelWidget>& s) {
    using W = SkinsBattlepassLevelWidget;
    s.Implements<ScrollCellView>();
    s.Field("freeRewardButton", &W::freeRewardButton);
    s.Field("premiumRewardButton", &W::premiumRewardButton);
    s.Field("requirementButton", &W::requirementButton);
    s.Field("levelText", &W::levelText);
}

void SkinsBattlepassLevelWidget::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &SkinsBattlepassLevelWidget::Construct);
}

void SkinsBattlepassLevelWidget::Construct(ISkinsBattlepass& skinsBattlepass) {
    pass_ = &skinsBattlepass;
}

void SkinsBattlepassLevelWidget::Setup(const SkinsBattlepassLevelInfo& levelInfo) {
    levelInfo_ = levelInfo;
    if (SkinsBattlepassRewardButton* free = freeRewardButton.Get()) {
        free->Setup(levelInfo.freeLevelReward);
    }
    if (SkinsBattlepassRewardButton* premium = premiumRewardButton.Get()) {
        premium->Setup(levelInfo.premiumLevelReward);
    }
    if (engine::Text* text = levelText.Get()) {
        text->SetText(std::to_string(levelInfo.levelIndex + 1));
    }
    SkinsBattlepassRequirementButton* badge = requirementButton.Get();
    if (badge == nullptr || pass_ == nullptr) {
        return;
    }
    badge->Setup(levelInfo.levelIndex);
    // Set both ways because a reused cell may still show the badge from another level. With level
    // index 4 the last unlocked, index 5 shows it, the cell that reads 6.
    badge->gameObject()->SetActive(levelInfo.levelIndex ==
                                   pass_->Page().GetLastUnlockedLevelIndex() + 1);
}

void SkinsBattlepassLevelWidget::OnEnable() {
    AnimateAppear();
}

void SkinsBattlepassLevelWidget::OnDisable() {
    // Ends the tweens with the cell; the next enable starts the pop over from zero scale.
    tweenGroup_.Kill(true);
}

void SkinsBattlepassLevelWidget::AnimateAppear() {
    Pop(freeRewardButton.Get());
    Pop(premiumRewardButton.Get());
}

void SkinsBattlepassLevelWidget::Pop(SkinsBattlepassRewardButton* button) {
    if (button == nullptr) {
        return;
    }
    engine::Transform& target = *button->transform();
    // The start pose is set by hand: after a pop that was cut short, the scale would otherwise
    // begin from where it stopped and the punch from a tilted angle.
    target.SetLocalScale({0.0F, 0.0F, 0.0F});
    target.SetLocalRotation(engine::Quaternion::identity);
    tweenGroup_.Add(
        engine::DoScale(target, 1.0F, kPopSeconds).SetEase(engine::Ease::OutBack).SetUpdate(true));
    // Picks the side of the wobble at random: a draw of 0.3 gives 5 degrees, 0.5 or more gives -5.
    const float turn =
        engine::TweenManager::Current().NextRandom01() < 0.5F ? kTurnDegrees : -kTurnDegrees;
    tweenGroup_.Add(
        engine::DoPunchRotation(target, engine::Vector3(0.0F, 0.0F, turn), kTurnSeconds, 10, 1.0F)
            .SetEase(engine::Ease::OutBack)
            .SetUpdate(true));
}

void SkinsBattlepassLevelWidget::OnChangedVisibility(bool visible) {
    engine::RectTransform* rect = Rect();
    // Coming into view, the cell takes its own size delta as its height under the current anchors;
    // going out of view changes nothing.
    if (visible && rect != nullptr) {
        rect->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, rect->SizeDelta().y);
    }
}

}  // namespace game
