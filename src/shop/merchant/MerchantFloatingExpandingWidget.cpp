/*
 * Answers a tap on the merchant's floating button by looking up the merchant dialog and opening
 * it. The following, expanding and fading live in the base classes, which receive their services
 * when the injector calls Construct. With no UI manager, or no dialog found, a tap does nothing.
 */
#include "shop/merchant/MerchantFloatingExpandingWidget.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/scenes/ISceneService.h"
#include "shop/merchant/MerchantDialog.h"

namespace game {

void MerchantFloatingExpandingWidget::Describe(engine::Schema<MerchantFloatingExpandingWidget>& s) {
    s.Base<BaseFloatingExpandingWidget>();
}

void MerchantFloatingExpandingWidget::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &MerchantFloatingExpandingWidget::Construct);
}

void MerchantFloatingExpandingWidget::Construct(ITimeService& timeService,
                                                ISceneService& sceneService,
                                                IUIManager& uiManager) {
    ConstructBase(timeService, sceneService, uiManager);
}

void MerchantFloatingExpandingWidget::OnActionClicked() {
    IUIManager* ui = UIManager();
    if (auto* dialog = ui != nullptr ? ui->GetDialog<MerchantDialog>() : nullptr) {
        dialog->Open();
    }
}

}  // namespace game
