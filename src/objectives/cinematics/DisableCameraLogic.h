#pragma once

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class Camera;
}

namespace game {

class ICinematicsService;
class UIManagerProvider;

// Keeps a secondary camera off while a cinematic shows or a full-screen dialog is open.
class DisableCameraLogic : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<engine::Camera> camera;

    static void Describe(engine::Schema<DisableCameraLogic>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ICinematicsService& cinematics, UIManagerProvider& ui);

protected:
    void Update() override;

private:
    ICinematicsService* cinematics_ = nullptr;
    UIManagerProvider* ui_ = nullptr;
};

}  // namespace game
