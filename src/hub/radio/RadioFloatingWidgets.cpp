/*
 * Connects three floating hub buttons to their services and opens a dialog when one is pressed.
 * Injection calls each Construct, which hands the shared services to ConstructBase; a press later
 * reads the UI manager back through UIManager(). The scavenger widget adds two conditions: a saved
 * NPC, checked in Setup, and a live connection, checked in MayShowNow. It keeps its own service
 * pointers for these and drops them when a scene change starts.
 */
#include "hub/radio/RadioFloatingWidgets.h"

#include "config/records/NpcConfig.h"
#include "economy/ui/CourierDialog.h"
#include "engine/core/Log.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/hub/INpcService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/scenes/ISceneService.h"
#include "hub/radio/RadioStationDialog.h"

namespace game {

void RadioStationFloatingExpandingWidget::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &RadioStationFloatingExpandingWidget::Construct);
}

void RadioStationFloatingExpandingWidget::Construct(ITimeService& timeService, ISceneService& scene,
                                                    IUIManager& uiManager) {
    ConstructBase(timeService, scene, uiManager);
}

void RadioStationFloatingExpandingWidget::OnActionClicked() {
    // Without a UI manager the press does nothing, and nothing is logged.
    if (IUIManager* ui = UIManager()) {
        ui->OpenDialog<RadioStationDialog>();
    }
}

void CourierFloatingExpandingWidget::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &CourierFloatingExpandingWidget::Construct);
}

void CourierFloatingExpandingWidget::Construct(ITimeService& timeService, ISceneService& scene,
                                               IUIManager& uiManager) {
    ConstructBase(timeService, scene, uiManager);
}

void CourierFloatingExpandingWidget::OnActionClicked() {
    if (IUIManager* ui = UIManager()) {
        ui->OpenDialog<CourierDialog>();
    }
}

void ScavengerFloatingInfoWidget::Describe(engine::Schema<ScavengerFloatingInfoWidget>& s) {
    s.Base<BaseFloatingExpandingWidget>();
    s.Field("npcConfig", &ScavengerFloatingInfoWidget::npcConfig);
}

void ScavengerFloatingInfoWidget::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ScavengerFloatingInfoWidget::Construct);
}

void ScavengerFloatingInfoWidget::Construct(INpcService& npcService, ISceneService& scene,
                                            ITimeService& timeService, IUIManager& uiManager) {
    ConstructBase(timeService, scene, uiManager);
    npcService_ = &npcService;
    // Kept here as well as passed to the base, because MayShowNow reads this copy.
    timeService_ = &timeService;
    // From the start of a scene change both pointers are null, so MayShowNow answers false and a
    // further Setup marks the widget as not showable, instead of either calling a service of the
    // old scene.
    sceneChange_ = engine::ScopedSubscription(scene.OnSceneChangeStarted(), [this] {
        npcService_ = nullptr;
        timeService_ = nullptr;
    });
}

void ScavengerFloatingInfoWidget::Setup(engine::Transform& followTarget, float expandDistance) {
    BaseFloatingExpandingWidget::Setup(followTarget, expandDistance);
    const NpcConfig* scavenger = npcConfig.Get();
    if (scavenger == nullptr) {
        engine::log::Error("[ScavengerFloatingInfoWidget] " + Name() +
                           " has no npcConfig: it stays hidden");
    }
    // The order of the tests matters: scavenger->Id is read only after both pointers are known to
    // be set. The result is a snapshot, so an NPC saved later counts only after another Setup.
    SetCanBeShown(scavenger != nullptr && npcService_ != nullptr &&
                  npcService_->IsNpcSaved(scavenger->Id));
}

bool ScavengerFloatingInfoWidget::MayShowNow() const {
    return timeService_ != nullptr && timeService_->HasConnection();
}

void ScavengerFloatingInfoWidget::OnActionClicked() {
    IUIManager* ui = UIManager();
    Dialog* dialog = ui != nullptr ? ui->FindDialogNamed(DIALOG) : nullptr;
    if (dialog == nullptr) {
        engine::log::Error("[ScavengerFloatingInfoWidget] " + Name() +
                           ": the scene has no scavengers dialog");
        return;
    }
    // A dialog that was found implies a UI manager, since the lookup gives null without one; ui
    // needs no second test here.
    ui->OpenDialog(*dialog);
}

}  // namespace game
