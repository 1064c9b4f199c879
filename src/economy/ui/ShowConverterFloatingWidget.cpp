/*
 * Takes a converter's widget from the pool, puts it on the world-space layer and binds it to a
 * target. Taking it may suspend, so the target is checked again afterwards.
 */
#include "economy/ui/ShowConverterFloatingWidget.h"

#include "economy/converters/ConverterWidgetTakes.h"
#include "economy/ui/ConverterFloatingWidget.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "ui/world/WorldSpaceDialog.h"

namespace game {

// The manager and the configuration are used again after the wait, so the caller must keep both
// alive until the task ends.
engine::Task<ConverterFloatingWidget*> ShowConverterFloatingWidget(IUIManager& uiManager,
                                                                   IUiPool& uiPool,
                                                                   ITimeService& timeService,
                                                                   const ConverterConfig& config,
                                                                   engine::Transform& target) {
    if (!timeService.HasConnection()) {
        co_return nullptr;
    }
    // The target may be destroyed during the wait, and the plain reference would not show it; the
    // Ref gives null instead.
    const engine::Ref<engine::Transform> follow(&target);
    ConverterFloatingWidget* widget =
        co_await ConverterWidgetTakes::TakeConverterFloatingWidget(uiPool, &config);
    engine::Transform* live = follow.Get();
    if (widget == nullptr) {
        co_return nullptr;
    }
    if (live == nullptr) {  // the building went while the template loaded
        // The widget is already out of the pool here, so it has to go back before leaving.
        widget->ReturnToPool();
        co_return nullptr;
    }
    if (auto* worldSpace = uiManager.GetDialog<WorldSpaceDialog>()) {
        widget->transform()->SetParent(worldSpace->transform(), false);
    }
    widget->transform()->SetLocalScale(engine::Vector3::one);
    widget->Setup(config, *live);
    co_return widget;
}

}  // namespace game
