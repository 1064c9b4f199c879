#pragma once

#include <exception>
#include <stdexcept>
#include <string>

#include "config/records/OfferConfig.h"
#include "engine/core/Log.h"
#include "engine/di/TypeName.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

// A feature offer's presentation: the kind's dialog from the current UI manager, then `use`
// with it. A dialog that cannot be had ends only this showing, logged with the kind.
template <typename D, typename F>
engine::Task<void> UseOfferDialog(OfferTypeId kind, UIManagerProvider& provider, F use) {
    try {
        IUIManager* ui = provider.UIManager;
        if (ui == nullptr) {
            throw std::logic_error("no UI manager to open " + engine::TypeName<D>());
        }
        D* dialog = co_await ui->GetDialogAsync<D>();
        if (dialog == nullptr) {
            throw std::logic_error("no " + engine::TypeName<D>());
        }
        use(*dialog);
    } catch (const std::exception& error) {
        engine::log::Error("Showing offer " + EnumText(kind) + " failed: " + error.what());
    }
}

// The same, opening the dialog with what the kind passes.
template <typename D, typename... Args>
engine::Task<void> OpenOfferDialog(OfferTypeId kind, UIManagerProvider& provider, Args... args) {
    return UseOfferDialog<D>(kind, provider, [args...](D& dialog) { dialog.Open(args...); });
}

}  // namespace game
