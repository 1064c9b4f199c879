#pragma once

#include "audiofx/camera/ShakeBuilder.h"
#include "engine/di/Declarations.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "foundation/contracts/audiofx/IShakeHandlerService.h"

namespace game {

// The run's camera shake. The shaken transform is held weakly: once its scene ends, new
// shakes wait in the builder until the next scene's executor names its own.
class ShakeHandlerService final : public IShakeHandlerService {
public:
    using Contracts = engine::Contracts<IShakeHandlerService>;

    static constexpr float ShakeAdditionLerpSpeed = 5.0f;

    void Shake(const CameraShakeConfig* config, float power, engine::Component* activator) override;
    void Shake(const CameraShakeConfig* config, const engine::Vector3& position,
               engine::Component* activator) override;
    void SetTransform(engine::Transform& newTransform) override;
    void Process() override;

    const ShakeBuilder& Builder() const { return shakeBuilder_; }

private:
    engine::Vector3 defaultCameraPosition_;
    engine::Ref<engine::Transform> transform_;
    ShakeBuilder shakeBuilder_;
};

}  // namespace game
