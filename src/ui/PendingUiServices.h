#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/binding/Placeholders.h"
#include "ui/IInfoPopupService.h"
#include "ui/core/Button.h"
#include "ui/core/Dialog.h"
#include "ui/localization/LanguageWidget.h"

// The uI framework and HUD services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

struct InfoPopupService final : Placeholder<InfoPopupService, Serves<IInfoPopupService>> {
    engine::Task<void> TryShowInfoPopup() override { return engine::CompletedTask(); }
};
struct AlertService final : Placeholder<AlertService> {};

// Scene services.
struct CurrencyFlight final : Placeholder<CurrencyFlight> {};
struct ItemAnimation final : Placeholder<ItemAnimation> {};

// The settings screen is not built yet. Its stand-in holds what stands on it, the language
// widget with the button that opens it and the account and connection panels, so they are
// injected and initialized with the scene's dialogs.
class PauseDialog final : public Dialog {
public:
    engine::Ref<Button> languageButton;  // set in the scene
    engine::Ref<LanguageWidget> languageWidget;

    static void Describe(engine::Schema<PauseDialog>& s) {
        s.Field("languageButton", &PauseDialog::languageButton);
        s.Field("languageWidget", &PauseDialog::languageWidget);
    }

    void OnInit() override {
        if (Button* button = languageButton.Get()) {
            languageClick_ = engine::ScopedSubscription(button->OnClick, [this] {
                if (LanguageWidget* widget = languageWidget.Get()) {
                    widget->Open().Forget();
                }
            });
        }
    }

private:
    engine::ScopedSubscription languageClick_;
};

}  // namespace game::pending
