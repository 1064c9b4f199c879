#include "platform/ui/RateUpDialog.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "foundation/scenes/ISceneService.h"
#include "ui/core/Button.h"

namespace game {

void RateUpDialog::Describe(engine::Schema<RateUpDialog>& s) {
    s.Field("yesButton", &RateUpDialog::yesButton);
    s.Field("noButton", &RateUpDialog::noButton);
}

void RateUpDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &RateUpDialog::Construct);
}

void RateUpDialog::Construct(ISceneService& sceneService, IVantrelWrapper& vantrel) {
    vantrel_ = &vantrel;
    connections_.Clear();
    if (Button* yes = yesButton.Get()) {
        connections_.Add(yes->OnClick, [this] { OnYesClicked(); });
    }
    if (Button* no = noButton.Get()) {
        connections_.Add(no->OnClick, [this] { OnNoClicked(); });
    }
    connections_.Add(sceneService.OnSceneChangeStarted(), [this] { connections_.Clear(); });
}

void RateUpDialog::OnYesClicked() {
    if (vantrel_ != nullptr) {
        vantrel_->ShowRatePopup();
    }
    Close();
}

void RateUpDialog::OnNoClicked() {
    Close();
}

}  // namespace game
