/*
 * Does two jobs for one service point. Enabling it starts an asynchronous Setup that creates the
 * widget, parents it and hands it this object as target; separately, every frame checks the
 * connection and opens or closes the no-connection dialog. Both use uiExpandDistance and the
 * services from Construct, and do nothing until those are set.
 */
#include "ui/dialogs/FloatingWidgetHandler.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/scenes/Scene.h"
#include "ui/dialogs/FloatingDialog.h"
#include "ui/dialogs/IFloatingWidgetFactory.h"
#include "ui/dialogs/NoConnectionDialogKind.h"
#include "ui/world/WorldSpaceDialog.h"

namespace game {

void FloatingWidgetHandler::Describe(engine::Schema<FloatingWidgetHandler>& s) {
    s.Field("uiExpandDistance", &FloatingWidgetHandler::uiExpandDistance);
    s.Field("type", &FloatingWidgetHandler::type);
}

void FloatingWidgetHandler::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &FloatingWidgetHandler::Construct);
}

void FloatingWidgetHandler::Construct(IFloatingWidgetFactory& widgetFactory,
                                      ITimeService& timeService, IUIManager& uiManager,
                                      IPlayerGameplayFacade& playerGameplayFacade,
                                      const NoConnectionDialogKind& noConnectionKind) {
    widgetFactory_ = &widgetFactory;
    timeService_ = &timeService;
    uiManager_ = &uiManager;
    playerGameplayFacade_ = &playerGameplayFacade;
    noConnectionKind_ = &noConnectionKind;
}

void FloatingWidgetHandler::ProcessConnectivity() {
    // One check stands for all the injected pointers, since Construct sets them together.
    if (timeService_ == nullptr) {
        return;
    }
    if (timeService_->HasConnection()) {
        CloseNoConnectionDialog();
    } else {
        ProcessNoConnectionDialog();
    }
}

void FloatingWidgetHandler::ProcessNoConnectionDialog() {
    const float distance = engine::Vector3::Distance(playerGameplayFacade_->GetPlayerPosition(),
                                                     transform()->Position());
    // With the default of 3, a player at exactly 3.0 still gets the dialog and one at 3.1 loses
    // it.
    if (distance > uiExpandDistance) {
        CloseNoConnectionDialog();
        return;
    }
    // A dialog already held here is not opened again each frame. Without a configured kind there
    // is nothing to look up.
    if (noConnectionDialog_ || !noConnectionKind_->noConnection) {
        return;
    }
    auto* dialog = dynamic_cast<FloatingDialog*>(
        uiManager_->FindDialog(noConnectionKind_->noConnection->type));
    if (dialog != nullptr) {
        // The target is set before opening, so the dialog does not appear still tied to an earlier
        // one.
        dialog->SetFollowTarget(*this);
        dialog->Open();
        noConnectionDialog_ = dialog;
    }
}

void FloatingWidgetHandler::CloseNoConnectionDialog() {
    // Closes only a dialog this handler opened itself, so a point out of range leaves one opened
    // by another point alone.
    if (FloatingDialog* dialog = noConnectionDialog_.Get()) {
        dialog->Close();
        noConnectionDialog_ = nullptr;
    }
}

void FloatingWidgetHandler::OnEnable() {
    // The handler may be destroyed before the scene is ready, hence the Ref. Nobody awaits the
    // forgotten task, so Setup logs its own failures.
    Scene::Ready([self = engine::Ref<FloatingWidgetHandler>(this)] {
        if (FloatingWidgetHandler* handler = self.Get()) {
            handler->Setup().Forget();
        }
    });
}

engine::Task<void> FloatingWidgetHandler::Setup() {
    if (widgetFactory_ == nullptr) {
        co_return;
    }
    const engine::Ref<FloatingWidgetHandler> self(this);
    const std::string name = gameObject()->Name();  // the handler may be gone after the wait
    BaseFloatingExpandingWidget* widget = nullptr;
    try {
        widget = co_await widgetFactory_->Create(type);
    } catch (const std::exception& error) {
        engine::log::Error("FloatingWidgetHandler \"" + name + "\" has no widget: " + error.what());
        co_return;
    }
    if (widget == nullptr) {
        engine::log::Error("FloatingWidgetHandler \"" + name + "\": no widget for its type " +
                           std::to_string(static_cast<int>(type)));
        co_return;
    }
    // The handler was destroyed during the wait. The new widget would have no point to follow, so
    // it is destroyed too.
    if (self.Get() == nullptr) {
        widget->gameObject()->Destroy();
        co_return;
    }
    widget_ = widget;
    // Without a world-space dialog the widget stays under the parent it was created with.
    if (auto* worldSpace = uiManager_->GetDialog<WorldSpaceDialog>()) {
        widget->transform()->SetParent(worldSpace->transform(), false);
    }
    widget->transform()->SetLocalScale(engine::Vector3::one);
    // Comes last because the widget's Update does nothing without a target: it starts to react
    // only once it is parented and scaled.
    widget->Setup(*transform(), uiExpandDistance);
}

}  // namespace game
