/*
 * Finds the current scene's unlock dialog, forwards the feature to it and passes its closing on
 * through the opener's own event, so listeners need not know the dialog.
 */
#include "liveops/featureunlock/FeatureUnlockDialogOpener.h"

#include "config/records/FeatureUnlockConfig.h"
#include "engine/core/Log.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "liveops/featureunlock/FeatureUnlockDialog.h"

namespace game {

void FeatureUnlockDialogOpener::Setup(FeatureTypeId feature) {
    FeatureUnlockDialog* dialog = uiManagers_.UIManager != nullptr
                                      ? uiManagers_.UIManager->GetDialog<FeatureUnlockDialog>()
                                      : nullptr;
    if (dialog == nullptr) {
        engine::log::Error("No FeatureUnlockDialog in this scene to show " + EnumText(feature));
        return;
    }
    // Assigning replaces the subscription of an earlier call, so repeated set-ups still relay one
    // closing once.
    dialogClosed_ = engine::ScopedSubscription(dialog->OnClosed, [this] { closed_.Raise(); });
    dialog->Setup(feature);
}

}  // namespace game
