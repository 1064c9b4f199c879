#include "liveops/skinspass/ui/SkinsBattlepassLevelWidget.h"

#include <string>

#include "engine/scene/GameObject.h"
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
    badge->gameObject()->SetActive(levelInfo.levelIndex ==
                                   pass_->Page().GetLastUnlockedLevelIndex() + 1);
}

void SkinsBattlepassLevelWidget::OnChangedVisibility(bool visible) {
    engine::RectTransform* rect = Rect();
    if (visible && rect != nullptr) {
        rect->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, rect->SizeDelta().y);
    }
}

}  // namespace game
