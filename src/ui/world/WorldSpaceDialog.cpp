#include "ui/world/WorldSpaceDialog.h"

#include "foundation/contracts/ui/IUIManager.h"

namespace game {

void WorldSpaceDialog::Describe(engine::Schema<WorldSpaceDialog>& s) {
    s.Field("canvasGroup", &WorldSpaceDialog::canvasGroup);
    s.Field("floatingInfoPool", &WorldSpaceDialog::floatingInfoPool);
}

void WorldSpaceDialog::OnInit() {
    Dialog::OnInit();
    if (GameObjectPool* pool = floatingInfoPool.Get()) {
        pool->DisableAll(true);
    }
    IUIManager* manager = GetUIManager();
    if (manager == nullptr) {
        return;
    }
    dialogOpened_ =
        engine::ScopedSubscription(manager->OnDialogOpened(), [this](Dialog&) { Refresh(); });
    dialogClosed_ =
        engine::ScopedSubscription(manager->OnDialogClosed(), [this](Dialog&) { Refresh(); });
}

void WorldSpaceDialog::Refresh() {
    const IUIManager* manager = GetUIManager();
    if (engine::CanvasGroup* group = canvasGroup.Get(); group != nullptr && manager != nullptr) {
        group->SetAlpha(manager->AnyFullScreenDialogOpen() ? 0.0F : 1.0F);
    }
}

float WorldSpaceDialog::LayerAlpha() const {
    const engine::CanvasGroup* group = canvasGroup.Get();
    return group != nullptr ? group->Alpha() : 1.0F;
}

}  // namespace game
