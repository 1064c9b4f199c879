/*
 * Turns shake requests into builder commands and applies their summed offset to one transform.
 * Both Shake overloads end in AddCommand; Process later takes the frame's sum and eases the
 * transform toward its rest position plus that sum. Until SetTransform has named a transform,
 * Process returns before the builder runs, so waiting commands do not advance.
 */
#include "audiofx/camera/ShakeHandlerService.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "foundation/contracts/audiofx/CameraShakeConfig.h"
#include "player/behaviour/PlayerBehaviour.h"

namespace game {
namespace {

std::string NameOf(const CameraShakeConfig& config) {
    return config.name.empty() ? std::string("(unnamed)") : config.name;
}

}  // namespace

void ShakeHandlerService::Shake(const CameraShakeConfig* config, float power,
                                engine::Component* activator) {
    if (config == nullptr) {
        return;
    }
    if (const std::string problem = config->Problem(); !problem.empty()) {
        engine::log::Error("[ShakeHandlerService] The shake config " + NameOf(*config) +
                           " is refused: " + problem);
        return;
    }
    if (!std::isfinite(power)) {
        engine::log::Error("[ShakeHandlerService] A shake with " + NameOf(*config) +
                           " has no finite power; it is dropped");
        return;
    }
    // Strength and randomizer get the same boost, which keeps their proportion: a boost of 2
    // doubles both.
    const float boost = config->powerBoostCurve.Evaluate(power);
    shakeBuilder_.AddCommand(ShakeCommand(activator, config->strength * boost, config->duration,
                                          config->vibration, config->frequencyCurve,
                                          config->shakerCurve, config->strengthRandomizer * boost,
                                          config->ignoreGlobalCap));
}

void ShakeHandlerService::Shake(const CameraShakeConfig* config, const engine::Vector3& position,
                                engine::Component* activator) {
    const PlayerBehaviour* player = PlayerBehaviour::Instance();
    if (config == nullptr || player == nullptr) {
        return;
    }
    // The distance to the player is passed as the power, so the config's boost curve decides how
    // the shake changes with it.
    Shake(config, engine::Vector3::Distance(player->transform()->Position(), position), activator);
}

void ShakeHandlerService::SetTransform(engine::Transform& newTransform) {
    transform_ = &newTransform;
    // The rest position is sampled only here, so an offset present at this moment would become
    // part of it.
    defaultCameraPosition_ = newTransform.LocalPosition();
}

void ShakeHandlerService::Process() {
    engine::Transform* shaken = transform_.Get();
    if (shaken == nullptr) {
        return;
    }
    const engine::Vector3 offset = shakeBuilder_.Run();
    // The share of the remaining way covered this frame: 0.02 seconds gives 0.1, and from 0.2
    // seconds on the target is reached. The clamp prevents overshooting on long frames.
    const float step = std::clamp(engine::Time::DeltaTime() * ShakeAdditionLerpSpeed, 0.0f, 1.0f);
    shaken->SetLocalPosition(
        engine::Vector3::Lerp(shaken->LocalPosition(), defaultCameraPosition_ + offset, step));
}

}  // namespace game
