/*
 * Opens the skins screen and keeps its grid hidden behind a busy indicator until the grid has
 * filled. Open starts FillGrid without waiting for it, so the dialog may be destroyed or opened
 * again while the fill runs; fillRun_ and a self reference settle which fill may still touch the
 * screen. ShowMessage is static, so a cell can call it without holding the dialog.
 */
#include "player/skins/SkinsDialog.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "player/skins/SkinsGridWidget.h"
#include "ui/core/Button.h"
#include "ui/dialogs/InformationalDialog.h"

namespace game {
namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* shownObject = object.Get()) {
        shownObject->SetActive(shown);
    }
}

}  // namespace

void SkinsDialog::Describe(engine::Schema<SkinsDialog>& s) {
    // closeButton is inherited, so its member pointer has the base's type; the cast turns it into
    // one of SkinsDialog for Field.
    s.Field("closeButton",
            static_cast<engine::Ref<Button> SkinsDialog::*>(&SkinsDialog::closeButton));
    s.Field("secondaryCloseButton", &SkinsDialog::secondaryCloseButton);
    s.Field("gridWidget", &SkinsDialog::gridWidget);
    s.Field("processingGameObject", &SkinsDialog::processingGameObject);
}

void SkinsDialog::Open(Callback onOpen, Callback onClose) {
    Dialog::Open(std::move(onOpen), std::move(onClose));
    FillGrid().Forget();
}

engine::Task<void> SkinsDialog::FillGrid() {
    SkinsGridWidget* grid = gridWidget.Get();
    if (grid == nullptr) {
        engine::log::Error("[SkinsDialog] " + Name() + " has no grid");
        co_return;
    }
    const engine::Ref<SkinsDialog> self(this);
    const int run = ++fillRun_;
    SetShown(processingGameObject, true);
    grid->gameObject()->SetActive(false);
    co_await grid->Setup();
    // With two openings in a row, runs 1 and 2, run 1 finds fillRun_ at 2 and stops, leaving the
    // indicator on for run 2 to hide.
    if (self.Get() == nullptr || run != fillRun_ || gridWidget.Get() == nullptr) {
        co_return;
    }
    gridWidget.Get()->gameObject()->SetActive(true);
    SetShown(processingGameObject, false);
}

void SkinsDialog::ShowMessage(IUIManager* uiManager, const engine::Transform& tapped,
                              const std::string& key) {
    auto* info = uiManager != nullptr ? uiManager->GetDialog<InformationalDialog>() : nullptr;
    if (info == nullptr) {
        engine::log::Error("[SkinsDialog] No InformationalDialog for " + key);
        return;
    }
    info->ShowLocalized(tapped.Position(), key, kMessageLifetime);
}

void SkinsDialog::OnEnable() {
    Dialog::OnEnable();
    if (Button* close = secondaryCloseButton.Get()) {
        // Remembered so that OnDisable unsubscribes from this very button, even if
        // secondaryCloseButton has been pointed elsewhere since.
        subscribedClose_ = secondaryCloseButton;
        closeSubscription_ = close->OnClick.Subscribe([this] { Close(); });
    }
}

void SkinsDialog::OnDisable() {
    if (Button* close = subscribedClose_.Get()) {
        close->OnClick.Unsubscribe(closeSubscription_);
    }
    subscribedClose_ = {};
    Dialog::OnDisable();
}

}  // namespace game
