/*
 * Compares the held amount of a converter's output with a target. Check does the measuring,
 * reporting and completing; it runs at the end of the start and again from Update, and does
 * nothing unless this objective is current. The converter itself only serves the follow target,
 * the tap and the flash, while progress comes from the inventory alone. So resources gained in any
 * other way count as well.
 */
#include "objectives/kinds/ConvertResourcesObjective.h"

#include <algorithm>

#include "config/records/ResourceConfigs.h"
#include "economy/converters/IConverterFacade.h"
#include "economy/converters/ResourceConverter.h"
#include "economy/ui/CourierDialog.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/audiofx/IObjectiveFlash.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "objectives/IObjectiveSystem.h"
#include "persistence/records/Resource.h"

namespace game {

void ConvertResourcesObjective::Describe(engine::Schema<ConvertResourcesObjective>& s) {
    s.Base<Objective>();
    s.Field("config", &ConvertResourcesObjective::config);
    s.Field("targetAmount", &ConvertResourcesObjective::targetAmount);
}

void ConvertResourcesObjective::InjectFrom(engine::IInstantiator& instantiator) {
    Objective::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ConvertResourcesObjective::ConstructConvert);
}

void ConvertResourcesObjective::ConstructConvert(IInventory& inventory,
                                                 IConverterFacade& converterFacade,
                                                 UIManagerProvider& uiManagerProvider) {
    inventory_ = &inventory;
    uiManagerProvider_ = &uiManagerProvider;
    converter_ = converterFacade.GetConverter<ResourceConverter>(config.Get());
}

std::string ConvertResourcesObjective::ConvertResourceKey() const {
    const ResourceConverterConfig* converterConfig = config.Get();
    const ResourceConfig* output =
        converterConfig != nullptr ? converterConfig->convertTo.Get() : nullptr;
    // A missing config or output gives an empty key, which Check passes to the inventory like any
    // other.
    return output != nullptr ? output->key : std::string();
}

void ConvertResourcesObjective::StartObjective() {
    // A missing converter is logged but doesn't stop the start: the base start and the check still
    // run, and the objective can still be completed from the inventory.
    if (converter_ == nullptr) {
        engine::log::Error(gameObject()->Name() + ": ConvertResourcesObjective: converter is null");
    } else if (BuildingBehaviour* building = converter_->Building()) {
        SetFollowTarget(building->transform());
    }
    Objective::StartObjective();
    // Stock held before the start counts, so the objective may complete within this call. It comes
    // after the base start so that completion never precedes it.
    Check();
}

void ConvertResourcesObjective::OnObjectiveClicked() {
    // With a building the base handles the tap; the courier dialog below is only for a converter
    // that has none.
    if (converter_ != nullptr && converter_->Building() != nullptr) {
        Objective::OnObjectiveClicked();
        return;
    }
    IUIManager* ui = uiManagerProvider_ != nullptr ? uiManagerProvider_->UIManager : nullptr;
    const ResourceConverterConfig* converterConfig = config.Get();
    if (ui == nullptr || converterConfig == nullptr) {
        return;
    }
    // Opened before it is fetched, so the highlight goes to the dialog this tap has brought up.
    ui->OpenDialog<CourierDialog>();
    if (auto* courier = ui->GetDialog<CourierDialog>()) {
        courier->HighlightConverter(*converterConfig);
    }
}

void ConvertResourcesObjective::OnCameraPanned() {
    BuildingBehaviour* building = converter_ != nullptr ? converter_->Building() : nullptr;
    if (auto* flash = building != nullptr ? building->GetComponent<IObjectiveFlash>() : nullptr) {
        flash->ObjectiveFlash();
    }
}

void ConvertResourcesObjective::Check() {
    IObjectiveSystem* system = ObjectiveSystem();
    if (system == nullptr || system->GetCurrentObjective() != this || inventory_ == nullptr) {
        return;
    }
    const Resource* held = inventory_->GetResource(ConvertResourceKey());
    // Capped so the progress never reads above the target: with a target of 10, holding 25 gives
    // 10, holding 4 gives 4, and no record gives 0. std::clamp needs its bounds in order, so
    // targetAmount must not be negative; a target of 0 is met at the first check.
    pointsCollected = std::clamp(held != nullptr ? held->Amount() : 0, 0, targetAmount);
    system->OnProgressUpdated(*this);
    if (!Completed() && pointsCollected >= targetAmount) {
        CompleteObjective();
    }
}

void ConvertResourcesObjective::Update() {
    IObjectiveSystem* system = ObjectiveSystem();
    // Another current objective ends the update here. With no current objective Check returns
    // early by itself, but the fallback completion below still gets its turn.
    if (system != nullptr && system->GetCurrentObjective() != this &&
        system->GetCurrentObjective() != nullptr) {
        return;
    }
    Check();
    CompleteWithFallbackObjective();
}

}  // namespace game
