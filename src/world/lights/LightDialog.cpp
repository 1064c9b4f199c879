/*
 * Shows and hides the darkness as the light service's toggle asks, and lends out cutouts from a
 * pool found among the dialog's children. Injection subscribes to the toggle and remembers the
 * background's colour, OnInit finds the pool, and Take draws from it for the light service. The
 * isLightFixing_ flag decides how darkness ends: closed at once by the toggle, or faded out by
 * FixLight.
 */
#include "world/lights/LightDialog.h"

#include "assets/pools/GameObjectPool.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/world/ILightService.h"
#include "foundation/scenes/ISceneService.h"
#include "world/lights/LightCutout.h"

namespace game {

void LightDialog::Describe(engine::Schema<LightDialog>& s) {
    s.Field("background", &LightDialog::background);
    s.Field("flickerArgs", &LightDialog::flickerArgs);
}

void LightDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &LightDialog::Construct);
}

void LightDialog::Construct(ILightService& lightService, ISceneService& sceneService) {
    lightService_ = &lightService;
    // Kept from before FixLight's fade, so that OnEnable has the unfaded colour to restore.
    if (engine::Image* image = background.Get()) {
        cachedColor_ = image->GetColor();
    }
    sceneChangeStarted_ =
        engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] { UnSubscribe(); });
    toggled_ = engine::ScopedSubscription(lightService.OnToggle(),
                                          [this](bool value) { HandleLightState(value); });
}

void LightDialog::OnInit() {
    Dialog::OnInit();
    pool_ = GetComponentInChildren<GameObjectPool>(true);
    if (pool_ == nullptr) {
        engine::log::Error("[LightDialog] " + Name() + " has no pool of light cutouts");
    }
}

LightCutout* LightDialog::Take() {
    return pool_ != nullptr ? pool_->Take<LightCutout>() : nullptr;
}

void LightDialog::FixLight() {
    // Must be set before the service is turned off: the toggle this raises comes back to
    // HandleLightState(false), which would otherwise close the dialog before the fade is seen.
    isLightFixing_ = true;
    if (lightService_ != nullptr) {
        lightService_->TurnOn(false);
    }
    engine::Image* image = background.Get();
    if (image == nullptr) {
        Close();
        return;
    }
    engine::DoFade(*image, 0.0F, flickerArgs.time).SetEase(flickerArgs.curve).OnComplete([this] {
        Close();
    });
}

void LightDialog::HandleLightState(bool value) {
    if (value) {
        Open();
    } else if (!isLightFixing_) {
        Close();
    }
}

void LightDialog::OnEnable() {
    Dialog::OnEnable();
    // FixLight's fade takes the background to alpha 0; without this, a dialog enabled again would
    // stay invisible.
    if (engine::Image* image = background.Get()) {
        image->SetColor(cachedColor_);
    }
}

void LightDialog::OnDestroy() {
    UnSubscribe();
    Dialog::OnDestroy();
}

void LightDialog::UnSubscribe() {
    toggled_.Reset();
    sceneChangeStarted_.Reset();
}

}  // namespace game
