#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/hub/IVehicleVisualsChanger.h"
#include "hub/garage/VehicleVisuals.h"

namespace game {

class IAssets;
class IConfigsService;
class IGarageObjectivesService;
class IGarageProgressService;
class ISceneService;
class IZonesFacade;

// Places the truck model of the saved visuals index as its child, swaps it when the index
// changes and plays the truck's reactions to claims. Its subscriptions end with the scene.
class VehicleVisualsChanger : public engine::Component,
                              public engine::IInjectable,
                              public IVehicleVisualsChanger {
public:
    // The render layer of the placed model and its children.
    int LayerToApply = 14;

    static void Describe(engine::Schema<VehicleVisualsChanger>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    virtual void Construct(IGarageProgressService& progress, IGarageObjectivesService& objectives,
                           IConfigsService& configs, IAssets& assets, IZonesFacade& zones,
                           ISceneService& scene);
    virtual bool ShouldPlayIdleAnimation() const { return false; }

    IVehicleVisuals* CurrentVisuals() override { return currentVisuals_.Get(); }
    VehicleVisuals* PlacedVisuals() const { return currentVisuals_.Get(); }
    int CurrentVehicleVisualsIndex() const { return currentVehicleVisualsIndex_; }

protected:
    void OnEnable() override;

private:
    // One step at most per run: VacationDistrict level 2 done moves 0 to 1, level 4 done 1 to 2.
    void HandleExpeditionProgress();
    bool VacationLevelCompleted(int levelIndex);
    void HandleVisualIndex(int index, bool showUpdate, bool playIdle);
    void HandleObjectiveClaimed();
    void PlayIdleAtEnd(engine::AnimationState* state);

    IGarageProgressService* progress_ = nullptr;
    IConfigsService* configs_ = nullptr;
    IAssets* assets_ = nullptr;
    IZonesFacade* zones_ = nullptr;
    int currentVehicleVisualsIndex_ = -1;
    engine::Ref<VehicleVisuals> currentVisuals_;
    engine::SubscriptionBag subscriptions_;
};

// The truck inside the garage dialog: its own layer, and the idle loop at rest.
class VehicleVisualsChangerGarage final : public VehicleVisualsChanger {
public:
    static void Describe(engine::Schema<VehicleVisualsChangerGarage>& s);

    void Construct(IGarageProgressService& progress, IGarageObjectivesService& objectives,
                   IConfigsService& configs, IAssets& assets, IZonesFacade& zones,
                   ISceneService& scene) override;
    bool ShouldPlayIdleAnimation() const override { return true; }
};

}  // namespace game
