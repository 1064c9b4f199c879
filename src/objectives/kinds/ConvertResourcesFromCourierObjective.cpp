/*
 * Completes an objective when a chosen converter enters its Convert state. Injection finds the
 * converter and listens to its state changes; the handler lets through only that one state, and
 * only while the objective system names this objective as current. Since the listeners are set up
 * at injection and not at the start, the current-objective test is what keeps earlier conversions
 * from counting.
 */
#include "objectives/kinds/ConvertResourcesFromCourierObjective.h"

#include "economy/converters/ConverterState.h"
#include "economy/converters/IConverterFacade.h"
#include "economy/converters/ResourceConverter.h"
#include "economy/ui/CourierDialog.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/scenes/ISceneService.h"
#include "objectives/IObjectiveSystem.h"

namespace game {

void ConvertResourcesFromCourierObjective::Describe(
    engine::Schema<ConvertResourcesFromCourierObjective>& s) {
    s.Base<Objective>();
    s.Field("converterConfig", &ConvertResourcesFromCourierObjective::converterConfig);
}

void ConvertResourcesFromCourierObjective::InjectFrom(engine::IInstantiator& instantiator) {
    Objective::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ConvertResourcesFromCourierObjective::ConstructCourier);
}

void ConvertResourcesFromCourierObjective::ConstructCourier(IConverterFacade& converterFacade,
                                                            ISceneService& sceneService,
                                                            UIManagerProvider& uiManagerProvider) {
    uiManagerProvider_ = &uiManagerProvider;
    // Emptied before the lookup, so a repeated injection can't leave two listeners, and one that
    // finds no converter leaves none.
    listeners_.Clear();
    auto* converter = converterFacade.GetConverter<ResourceConverter>(converterConfig.Get());
    if (converter == nullptr) {
        return;
    }
    listeners_.Add(converter->OnStateChanged(),
                   [this](ConverterState state) { OnStateChanged(state); });
    // The bag holds this listener as well, so the start of a scene change ends both subscriptions
    // and later state changes no longer reach the objective.
    listeners_.Add(sceneService.OnSceneChangeStarted(), [this] { listeners_.Clear(); });
}

void ConvertResourcesFromCourierObjective::StartObjective() {
    Objective::StartObjective();
    pointsCollected = 0;
}

void ConvertResourcesFromCourierObjective::OnObjectiveClicked() {
    IUIManager* ui = uiManagerProvider_ != nullptr ? uiManagerProvider_->UIManager : nullptr;
    auto* courier = ui != nullptr ? ui->GetDialog<CourierDialog>() : nullptr;
    // Both the dialog and the config are needed; if either is absent the tap does nothing.
    if (courier != nullptr && converterConfig.Get() != nullptr) {
        courier->HighlightConverter(*converterConfig.Get());
    }
}

void ConvertResourcesFromCourierObjective::OnStateChanged(ConverterState state) {
    IObjectiveSystem* system = ObjectiveSystem();
    if (state != ConverterState::Convert || system == nullptr ||
        system->GetCurrentObjective() != this) {
        return;
    }
    // Set before the report, because the system is handed the objective itself and can only read
    // the points it holds by then.
    pointsCollected = 1;
    system->OnProgressUpdated(*this);
    CompleteObjective();
}

}  // namespace game
