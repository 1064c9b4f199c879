#include "ui/dialogs/BaseFloatingExpandingWidget.h"

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/player/IPlayerCombatState.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/Scene.h"
#include "ui/core/Dialog.h"

namespace game {

void BaseFloatingExpandingWidget::Describe(engine::Schema<BaseFloatingExpandingWidget>& s) {
    s.Field("actionButton", &BaseFloatingExpandingWidget::actionButton);
    s.Field("rectTransform", &BaseFloatingExpandingWidget::rectTransform);
    s.Field("yOffset", &BaseFloatingExpandingWidget::yOffset);
    s.Field("canvasGroup", &BaseFloatingExpandingWidget::canvasGroup);
    s.Field("animation", &BaseFloatingExpandingWidget::animation);
    s.Field("openClip", &BaseFloatingExpandingWidget::openClip);
    s.Field("closeClip", &BaseFloatingExpandingWidget::closeClip);
}

void BaseFloatingExpandingWidget::ConstructBase(ITimeService& timeService,
                                                ISceneService& sceneService,
                                                IUIManager& uiManager) {
    timeService_ = &timeService;
    uiManager_ = &uiManager;
    serviceSubscriptions_.Clear();
    serviceSubscriptions_.Add(sceneService.OnSceneChangeStarted(),
                              [this] { serviceSubscriptions_.Clear(); });
    serviceSubscriptions_.Add(timeService.OnConnectionStateRefresh(),
                              [this] { OnConnectionStateRefresh(); });
    if (actionButton) {
        serviceSubscriptions_.Add(actionButton->OnClick, [this] { OnActionClicked(); });
    }
    // Kept for the widget's whole life: a full-screen dialog hides it, its closing brings it back.
    Scene::Ready([self = engine::Ref<BaseFloatingExpandingWidget>(this)] {
        BaseFloatingExpandingWidget* widget = self.Get();
        if (widget == nullptr || widget->uiManager_ == nullptr) {
            return;
        }
        widget->dialogOpened_ =
            engine::ScopedSubscription(widget->uiManager_->OnDialogOpened(), [widget](Dialog& d) {
                if (!d.IsFullScreen()) {
                    return;
                }
                if (!widget->wasActive_) {
                    widget->wasActive_ = widget->gameObject()->ActiveInHierarchy();
                }
                widget->gameObject()->SetActive(false);
            });
        widget->dialogClosed_ =
            engine::ScopedSubscription(widget->uiManager_->OnDialogClosed(), [widget](Dialog& d) {
                if (d.IsFullScreen() && widget->wasActive_) {
                    widget->wasActive_ = false;
                    widget->gameObject()->SetActive(true);
                }
            });
    });
}

void BaseFloatingExpandingWidget::OnConnectionStateRefresh() {
    if (followTransform_) {
        gameObject()->SetActive(timeService_->HasConnection());
    }
}

void BaseFloatingExpandingWidget::Setup(engine::Transform& followTarget, float expandDistance) {
    followTransform_ = &followTarget;
    expandDistance_ = expandDistance;
    engine::Canvas* canvas = uiManager_ != nullptr ? uiManager_->Canvas() : nullptr;
    canvasRectTransform_ =
        canvas != nullptr ? canvas->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

void BaseFloatingExpandingWidget::ProcessTargetTracking(engine::Transform&) {
    if (canvasRectTransform_) {
        return;
    }
    if (const auto* canvas = GetComponentInParent<engine::Canvas>(true)) {
        canvasRectTransform_ = canvas->gameObject()->GetComponent<engine::RectTransform>();
    }
    if (!rectTransform) {
        rectTransform = gameObject()->GetComponent<engine::RectTransform>();
    }
}

void BaseFloatingExpandingWidget::Update() {
    if (engine::Transform* target = followTransform_.Get()) {
        ProcessExpansion(*target);
        ProcessTargetTracking(*target);
    }
}

void BaseFloatingExpandingWidget::ProcessExpansion(const engine::Transform& target) {
    if (IPlayerCombatState::Current() == nullptr) {
        return;  // no player in the scene: nothing to be near to
    }
    const float distance = engine::Vector3::Distance(target.Position(), CurrentPlayerPosition());
    if (distance < expandDistance_ && !opened_ && canBeShown_) {
        PlayOpenAnimation();
        if (canvasGroup) {
            canvasGroup->SetBlocksRaycasts(true);
        }
    } else if (distance >= expandDistance_ && opened_) {
        PlayCloseAnimation();
        if (canvasGroup) {
            canvasGroup->SetBlocksRaycasts(false);
        }
    }
}

void BaseFloatingExpandingWidget::PlayClip(const engine::AssetRef<engine::AnimationClip>& clip) {
    engine::LegacyAnimation* player = animation.Get();
    const engine::AnimationClip* played = clip.Get();
    if (player == nullptr || played == nullptr) {
        return;
    }
    bool known = false;
    for (const auto& entry : player->clips) {
        known = known || entry.Get() == played;
    }
    if (!known) {
        player->clips.push_back(clip);
    }
    player->Play(played->name);
}

void BaseFloatingExpandingWidget::PlayOpenAnimation() {
    PlayClip(openClip);
    opened_ = true;
}

void BaseFloatingExpandingWidget::PlayCloseAnimation() {
    PlayClip(closeClip);
    opened_ = false;
}

}  // namespace game
