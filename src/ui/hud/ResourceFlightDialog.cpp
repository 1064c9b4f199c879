/*
 * Spreads a burst of icons over time and sends each one on its own flight to the HUD header.
 * FlyResourcesUIToResourceWidget only schedules; FlyOne does the work and looks up the HUD, the
 * target and a pooled icon afresh for each icon. A counter that appears during the burst is
 * therefore found by the icons still to start.
 */
#include "ui/hud/ResourceFlightDialog.h"

#include <algorithm>
#include <string>

#include "assets/pools/GameObjectPool.h"
#include "config/records/ResourceConfigs.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/utils/Async.h"
#include "ui/hud/CollectedResourceInfoWidget.h"
#include "ui/hud/GameplayDialog.h"
#include "ui/hud/ResourceCurrency.h"
#include "ui/hud/ResourcesHeader.h"

namespace game {

void ResourceFlightDialog::Describe(engine::Schema<ResourceFlightDialog>& s) {
    s.Field("floatingInfoPool", &ResourceFlightDialog::floatingInfoPool);
}

void ResourceFlightDialog::FlyResourcesUIToResourceWidget(const ResourceBaseConfig& config,
                                                          int amount,
                                                          const engine::Vector3& uiPosition,
                                                          std::function<void()> onCompleted) {
    // An amount of 0 or less still flies one icon, and an amount of 40 flies 15.
    const int icons = std::clamp(amount, 1, MAX_ICONS);
    // Configurations live for the whole run.
    const ResourceBaseConfig* flown = &config;
    for (int i = 0; i < icons; ++i) {
        // With 15 icons the starts run from 0.1 s to 0.1 + 14 * 0.015 = 0.31 s. The dialog can be
        // gone by then, so the watch is checked before the dialog is touched.
        Async::Delay(FIRST_ICON_DELAY + static_cast<float>(i) * ICON_INTERVAL,
                     [this, flown, uiPosition, alive = Watch()] {
                         if (!alive.Expired()) {
                             FlyOne(*flown, uiPosition);
                         }
                     });
    }
    Async::Delay(static_cast<float>(icons) * ICON_INTERVAL, std::move(onCompleted));
}

void ResourceFlightDialog::FlyOne(const ResourceBaseConfig& config,
                                  const engine::Vector3& uiPosition) {
    IUIManager* ui = GetUIManager();
    auto* hud = ui != nullptr ? ui->GetDialog<GameplayDialog>() : nullptr;
    ResourcesHeader* header = hud != nullptr ? hud->GetResourcesHeader() : nullptr;
    CollectedResourceInfoWidget* counter =
        header != nullptr ? header->FindWidget(config.key) : nullptr;
    engine::Transform* target = nullptr;
    // A resource without a counter in the header's row flies to the default transform and lands
    // without a pulse.
    if (counter != nullptr && counter->ResourceImage() != nullptr) {
        target = counter->ResourceImage()->transform();
    } else if (header != nullptr) {
        target = header->DefaultResourceTransform();
    }
    GameObjectPool* pool = floatingInfoPool.Get();
    ResourceCurrency* icon = pool != nullptr ? pool->Take<ResourceCurrency>() : nullptr;
    if (icon == nullptr || target == nullptr) {
        engine::log::Error("[ResourceFlightDialog] " + Name() + " cannot fly \"" + config.key +
                           "\": no icon or no header to fly to");
        return;
    }
    icon->transform()->SetPosition(uiPosition);
    // The flight can outlast the counter, so the callback holds a Ref and asks it again on
    // landing.
    engine::Ref<CollectedResourceInfoWidget> landing = counter;
    icon->SetupUIFlight(config.sprite, target->Position(), [landing] {
        if (CollectedResourceInfoWidget* live = landing.Get()) {
            live->PlayPulseAnimation();
        }
    });
}

}  // namespace game
