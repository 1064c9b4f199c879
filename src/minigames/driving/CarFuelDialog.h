#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "ui/core/Dialog.h"

namespace engine {
class RectTransform;
}

namespace game {

class Cinematic;
class IBannerState;
class ICinematicsService;

// The drive's fuel gauge; it fills the screen while no banner shows and goes away when a
// cinematic starts.
class CarFuelDialog : public Dialog {
public:
    engine::Ref<engine::RectTransform> damageRect;  // set in the scene

    static void Describe(engine::Schema<CarFuelDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ICinematicsService& cinematicsService, IBannerState& bannerState);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshRect();

    ICinematicsService* cinematicsService_ = nullptr;
    IBannerState* bannerState_ = nullptr;
    engine::ScopedSubscription cinematicStarted_;
};

}  // namespace game
