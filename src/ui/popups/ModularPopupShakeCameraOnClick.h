/*
 * Declares a popup handler that links the popup's primary button to a camera shake service. The
 * service comes in through Construct and is kept as a plain pointer, null until then and not owned
 * here. The click is held as a scoped subscription, a member of this object.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/audiofx/CameraShakeConfig.h"
#include "ui/popups/ModularPopupHandler.h"

namespace game {

class IShakeHandlerService;

// Shakes the camera from this object's position on the primary click.
class ModularPopupShakeCameraOnClick : public ModularPopupHandler {
public:
    engine::AssetRef<CameraShakeConfig> shakeConfig;

    static void Describe(engine::Schema<ModularPopupShakeCameraOnClick>& s);
    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(IShakeHandlerService& shakeHandlerService);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    IShakeHandlerService* shakeHandlerService_ = nullptr;
    engine::Ref<Button> primaryButton_;
    engine::ScopedSubscription click_;
};

}  // namespace game
