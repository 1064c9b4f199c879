/*
 * Routes both kinds of paid request through one template that finds the dialog, hands it the
 * request and opens it.
 */
#include "shop/PaidSkipDialogs.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/di/TypeName.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "shop/paid/PaidGetResourceDialog.h"
#include "shop/paid/PaidSkipProgressDialog.h"

namespace game {
namespace {

template <typename TDialog, typename TRequest>
void SetupAndOpen(UIManagerProvider& provider, TRequest request) {
    // Read from the provider on every call, not stored, so a changed manager is picked up. A null
    // manager ends in the same error as a missing dialog.
    IUIManager* uiManager = provider.UIManager;
    TDialog* dialog = uiManager != nullptr ? uiManager->GetDialog<TDialog>() : nullptr;
    if (dialog == nullptr) {
        engine::log::Error("[PaidSkipDialogs] The scene has no " + engine::TypeName<TDialog>() +
                           "; the offer of " + request.source + " is not shown");
        return;
    }
    // The dialog can turn the request down by returning false, and then it stays closed. The
    // request is moved only here, after the error path has read its source.
    if (dialog->Setup(std::move(request))) {
        uiManager->OpenDialog(*dialog);
    }
}

}  // namespace

PaidSkipDialogs::PaidSkipDialogs(UIManagerProvider& uiManagerProvider)
    : uiManagerProvider_(uiManagerProvider) {}

void PaidSkipDialogs::OpenPaidSkipProgress(PaidSkipProgressRequest request) {
    SetupAndOpen<PaidSkipProgressDialog>(uiManagerProvider_, std::move(request));
}

void PaidSkipDialogs::OpenPaidGetResource(PaidGetResourceRequest request) {
    SetupAndOpen<PaidGetResourceDialog>(uiManagerProvider_, std::move(request));
}

}  // namespace game
