#include "ui/world/WorldSpaceDialog.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "ui/world/ActionProgressFloatingInfo.h"

namespace game {

void WorldSpaceDialog::Describe(engine::Schema<WorldSpaceDialog>& s) {
    s.Field("canvasGroup", &WorldSpaceDialog::canvasGroup);
    s.Field("floatingInfoPool", &WorldSpaceDialog::floatingInfoPool);
}

void WorldSpaceDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &WorldSpaceDialog::Construct);
}

void WorldSpaceDialog::Construct(ITimeService& timeService,
                                 IHarvestToolUpgrade& harvestToolUpgrade) {
    timeService_ = &timeService;
    harvestToolUpgrade_ = &harvestToolUpgrade;
}

ActionProgressFloatingInfo* WorldSpaceDialog::ShowActionProgressInfo(
    BuildingBehaviour& target, const engine::Vector3& offset) {
    const bool online = timeService_ != nullptr && timeService_->HasConnection();
    const bool earlyHub = harvestToolUpgrade_ != nullptr &&
                          harvestToolUpgrade_->GetToolLevel() <= kMaxOfflineToolLevel;
    GameObjectPool* pool = floatingInfoPool.Get();
    if ((!online && !earlyHub) || pool == nullptr) {
        return nullptr;
    }
    ActionProgressFloatingInfo* info = pool->Take<ActionProgressFloatingInfo>();
    if (info != nullptr) {
        info->Setup(target, offset);
    }
    return info;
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
