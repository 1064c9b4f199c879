/*
 * Turns a light's on/off state into a cutout of the darkness and animates it by light type. Enable
 * goes through HandleType, which picks the handler that takes a cutout and starts its look, and
 * then DressCutout gives that cutout its sprite, softness and offset. Switching off runs the same
 * handler with false. The state isActive_ means the light is wanted, not that a cutout is held:
 * without darkness the service refuses one and the light still counts as lit. Flashes also run on
 * timers in tweenGroup_, which end the flash and later give up its cutout.
 */
#include "world/lights/LightSource.h"

#include <algorithm>

#include "config/IConfigsService.h"
#include "config/records/EnemyAbilityConfigs.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/schema/ValueTypeSchemas.h"
#include "engine/tween/TweenManager.h"
#include "foundation/contracts/world/ILightCutout.h"
#include "foundation/contracts/world/ILightService.h"
#include "foundation/scenes/ISceneService.h"
#include "world/lights/LightCutout.h"

namespace game {

void LightSource::Describe(engine::Schema<LightSource>& s) {
    s.Field("lightType", &LightSource::lightType);
    s.Field("autoEnable", &LightSource::autoEnable);
    s.Field("manualFlash", &LightSource::manualFlash);
    s.Field("orthographic", &LightSource::orthographic);
    s.Field("radius", &LightSource::radius);
    s.Field("alpha", &LightSource::alpha);
    s.Field("softness", &LightSource::softness);
    s.Field("fadeOutDuration", &LightSource::fadeOutDuration);
    s.Field("offset", &LightSource::offset);
    s.Field("inScaleValues", &LightSource::inScaleValues);
    s.Field("outScaleValues", &LightSource::outScaleValues);
    s.Field("inAlphaValues", &LightSource::inAlphaValues);
    s.Field("outAlphaValues", &LightSource::outAlphaValues);
    s.Field("inScaleArgs", &LightSource::inScaleArgs);
    s.Field("outScaleArgs", &LightSource::outScaleArgs);
    s.Field("inAlphaArgs", &LightSource::inAlphaArgs);
    s.Field("outAlphaArgs", &LightSource::outAlphaArgs);
    s.Field("customSprite", &LightSource::customSprite);
}

void LightSource::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &LightSource::Construct);
}

void LightSource::Construct(std::vector<ILightService*> lightServices,
                            std::vector<ISceneService*> sceneServices,
                            std::vector<IConfigsService*> configsServices) {
    // Taken before the early return below, so the configuration is set even where there is no
    // light service.
    if (!configsServices.empty()) {
        config_ = configsServices.front()->LightConfig();
    }
    if (lightServices.empty()) {
        return;
    }
    lightService_ = lightServices.front();
    toggled_ = engine::ScopedSubscription(lightService_->OnToggle(),
                                          [this](bool value) { HandleLightState(value); });
    if (!sceneServices.empty()) {
        sceneChangeStarted_ = engine::ScopedSubscription(
            sceneServices.front()->OnSceneChangeStarted(), [this] { UnSubscribe(); });
    }
    // The toggle reports changes only, so a light built while darkness is already on has to read
    // the current state once. A light that is already lit is left as it is.
    if (!isActive_) {
        HandleLightState(lightService_->IsActive());
    }
}

void LightSource::Enable(engine::Transform* target) {
    if (isActive_) {
        return;
    }
    // Stored before Enable(), since TryAddLight passes Target() to the new cutout.
    target_ = target;
    Enable();
}

// Has no check for an already lit light, unlike the overload with a target. HandleLightState
// relies on that: a light enabled before the darkness is lit without a cutout, and this second
// call gets it one.
void LightSource::Enable() {
    isActive_ = true;
    HandleType(true);
    DressCutout();
}

void LightSource::Disable() {
    if (!isActive_) {
        return;
    }
    HandleType(false);
    isActive_ = false;
}

// The two directions differ: darkness coming on wakes only lights with autoEnable, while darkness
// going off puts out any lit light. One without autoEnable then stays out until somebody calls
// Enable again.
void LightSource::HandleLightState(bool value) {
    if (value) {
        if (autoEnable) {
            Enable();
        }
    } else if (isActive_) {
        HandleType(false);
        isActive_ = false;
    }
}

engine::Transform* LightSource::Target() const {
    engine::Transform* target = target_.Get();
    return target != nullptr ? target : transform();
}

LightCutout* LightSource::Cutout() const {
    return lightCutout_.Get();
}

// Lights regardless of autoEnable, which matters only when the darkness toggles or at injection.
void LightSource::OnEnable() {
    Enable(transform());
}

void LightSource::OnDestroy() {
    UnSubscribe();
    // The pending timers call back into this object, so they must not outlive it.
    tweenGroup_.Kill();
}

void LightSource::UnSubscribe() {
    toggled_.Reset();
    sceneChangeStarted_.Reset();
}

// Runs after HandleType because the cutout is assigned there; with none held there is nothing to
// dress. The sprite is the light's own if set, else the configuration's default, else empty with
// an error logged once per light.
void LightSource::DressCutout() {
    LightCutout* cutout = lightCutout_.Get();
    if (cutout == nullptr) {
        return;
    }
    if (!customSprite.empty()) {
        cutout->SetImage(customSprite);
    } else if (config_ != nullptr) {
        cutout->SetImage(config_->defaultImage);
    } else {
        cutout->SetImage({});
        if (!missingConfigLogged_) {
            missingConfigLogged_ = true;
            engine::log::Error("[LightSource] " + gameObject()->Name() +
                               " has no sprite: \"LightConfig\" is not loaded");
        }
    }
    cutout->SetSoftness(softness);
    cutout->SetOrthographic(orthographic);
    cutout->SetOffset(offset);
}

// With `single`, a light that already holds a reference asks for no second cutout and answers
// whether the held one still exists. Otherwise each call takes another cutout from the service and
// replaces the reference. A true result means lightCutout_ can be used directly.
bool LightSource::TryAddLight(bool single) {
    if (single && HoldsCutout()) {
        return lightCutout_.Alive();
    }
    ILightCutout* handedOut = nullptr;
    if (lightService_ == nullptr || !lightService_->TryAddLight(handedOut)) {
        return false;
    }
    // The service hands out the interface, but DoAlpha and DoScale exist only on the concrete
    // class.
    auto* cutout = dynamic_cast<LightCutout*>(handedOut);
    if (cutout == nullptr) {
        return false;
    }
    lightCutout_ = cutout;
    engine::Transform* own = transform();
    // Target() falls back on this object's own transform, so this check keeps the dereference
    // below from meeting null.
    if (own == nullptr) {
        return false;
    }
    cutout->SetTarget(*Target());
    return true;
}

void LightSource::RemoveLight() {
    if (LightCutout* cutout = lightCutout_.Get()) {
        cutout->Disable(0.0F);
    }
    // Clearing the reference makes HoldsCutout false, so the next flash asks the service for a new
    // cutout.
    lightCutout_.Reset();
}

void LightSource::HandleType(bool enable) {
    switch (lightType) {
        case LightType::Spotlight:
            HandleSpotlight(enable);
            break;
        case LightType::Pulse:
            HandlePulse(enable);
            break;
        case LightType::Flash:
            HandleFlash(enable);
            break;
        case LightType::Custom:
            // A custom light takes no cutout here; only its lit state changes.
            break;
    }
}

void LightSource::HandleSpotlight(bool enable) {
    if (enable) {
        tweenGroup_.Kill(false);
        if (TryAddLight(false)) {
            lightCutout_->SetAlpha(alpha);
            lightCutout_->SetRadius(radius);
        }
    } else if (LightCutout* cutout = lightCutout_.Get()) {
        cutout->Disable(fadeOutDuration);
    }
}

void LightSource::HandlePulse(bool enable) {
    if (enable) {
        tweenGroup_.Kill(true);
        if (TryAddLight(false)) {
            // The x of each pair is the start and y the end: alpha values of (0.4, 1) rise from
            // 0.4 to 1, then jump back to 0.4 and rise again.
            lightCutout_->DoAlpha(inAlphaValues.x, inAlphaValues.y, inAlphaArgs, true);
            lightCutout_->DoScale(inScaleValues.x, inScaleValues.y, inScaleArgs, true);
        }
    } else if (LightCutout* cutout = lightCutout_.Get()) {
        cutout->Disable(0.0F);
    }
}

void LightSource::HandleFlash(bool enable) {
    if (enable) {
        if (manualFlash) {
            tweenGroup_.Kill(true);
        }
        if (!TryAddLight(true)) {
            return;
        }
        if (LightCutout* cutout = lightCutout_.Get()) {
            cutout->DoAlpha(inAlphaValues.x, inAlphaValues.y, inAlphaArgs, false);
            cutout->DoScale(inScaleValues.x, inScaleValues.y, inScaleArgs, false);
        }
        // The flash ends itself once the longer of its two tweens is over: with 0.2 for alpha and
        // 0.5 for scale, Disable runs after 0.5 and starts the fade-out below. A manual flash sets
        // no timer and waits for its owner.
        if (!manualFlash) {
            tweenGroup_.Add(
                engine::TweenManager::Current()
                    .DelayedCall(
                        std::max(inAlphaArgs.time, inScaleArgs.time), [this] { Disable(); }, true)
                    .SetLink(Watch()));
        }
        return;
    }
    // A flash that never got a cutout, for example one started without darkness, has nothing to
    // fade.
    if (!HoldsCutout()) {
        return;
    }
    // Drops the timers of the fade-in before the fade-out sets its own, so an early switch-off is
    // not followed by a late one.
    tweenGroup_.Kill(true);
    if (LightCutout* cutout = lightCutout_.Get()) {
        cutout->DoAlpha(outAlphaValues.x, outAlphaValues.y, outAlphaArgs, false);
        cutout->DoScale(outScaleValues.x, outScaleValues.y, outScaleArgs, false);
    }
    // The cutout is released only after the longer of the two closing tweens, since RemoveLight
    // switches it off at once and would cut the other short.
    tweenGroup_.Add(
        engine::TweenManager::Current()
            .DelayedCall(
                std::max(outAlphaArgs.time, outScaleArgs.time), [this] { RemoveLight(); }, true)
            .SetLink(Watch()));
}

}  // namespace game
