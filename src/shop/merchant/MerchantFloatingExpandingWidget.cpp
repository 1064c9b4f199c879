#include "shop/merchant/MerchantFloatingExpandingWidget.h"

#include "engine/di/Instantiator.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/scenes/ISceneService.h"
#include "shop/merchant/MerchantDialog.h"

namespace game {

void MerchantFloatingExpandingWidget::Describe(engine::Schema<MerchantFloatingExpandingWidget>& s) {
    s.Base<BaseFloatingExpandingWidget>();
}

void MerchantFloatingExpandingWidget::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &MerchantFloatingExpandingWidget::Construct);
}

void MerchantFloatingExpandingWidget::Construct(ITimeService& timeService,
                                                ISceneService& sceneService,
                                                IUIManager& uiManager) {
    ConstructBase(timeService, sceneService, uiManager);
}

void MerchantFloatingExpandingWidget::OnDestroy() {
    fadeTween_.Kill();
    BaseFloatingExpandingWidget::OnDestroy();
}

void MerchantFloatingExpandingWidget::OnActionClicked() {
    IUIManager* ui = UIManager();
    if (auto* dialog = ui != nullptr ? ui->GetDialog<MerchantDialog>() : nullptr) {
        dialog->Open();
    }
}

void MerchantFloatingExpandingWidget::ProcessTargetTracking(engine::Transform& target) {
    BaseFloatingExpandingWidget::ProcessTargetTracking(target);
    IUIManager* ui = UIManager();
    if (ui == nullptr) {
        return;
    }
    const engine::Vector3 raised(0.0F, yOffset, 0.0F);
    const UiSpacePosition place = ui->ConvertWorldToUISpace(target.Position() + raised);
    if (!place.onScreen) {
        Fade(false);
        return;
    }
    engine::Transform* followed = FollowTransform();
    const UiSpacePosition followedPlace =
        followed != nullptr ? ui->ConvertWorldToUISpace(followed->Position() + raised) : place;
    if (engine::RectTransform* rect = RectTransform()) {
        rect->SetAnchoredPosition(
            engine::Vector2(followedPlace.uiPosition.x, followedPlace.uiPosition.y));
    }
    Fade(true);
}

void MerchantFloatingExpandingWidget::Fade(bool in) {
    if (visible_ == in) {
        return;
    }
    visible_ = in;
    fadeTween_.Kill();
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        fadeTween_ = engine::DoFade(*group, in ? 1.0F : 0.0F, FADE_DURATION)
                         .SetEase(engine::Ease::OutSine)
                         .SetLink(Watch());
    }
}

}  // namespace game
