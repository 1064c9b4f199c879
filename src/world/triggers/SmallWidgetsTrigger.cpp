/*
 * Opens a hint widget over a target when the player's collider enters the trigger and closes it
 * when that collider leaves. Enter and exit pass through the same player test, then call the
 * virtual ShowDialog and CloseDialog, which derived triggers can replace. The dialog is looked up
 * under the UI manager's canvas on each use, so no pointer to it is kept between calls.
 */
#include "world/triggers/SmallWidgetsTrigger.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "foundation/contracts/hub/ISmallWidgetsDialog.h"
#include "foundation/contracts/player/ScenePlayerHealth.h"
#include "foundation/contracts/ui/IUIManager.h"

namespace game {

void SmallWidgetsTrigger::Describe(engine::Schema<SmallWidgetsTrigger>& s) {
    s.Field("dialogTarget", &SmallWidgetsTrigger::dialogTarget);
    s.Field("offset", &SmallWidgetsTrigger::offset);
    s.Field("contentType", &SmallWidgetsTrigger::contentType);
}

void SmallWidgetsTrigger::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &SmallWidgetsTrigger::Construct);
}

void SmallWidgetsTrigger::Construct(IUIManager& uiManager) {
    uiManager_ = &uiManager;
}

// Compares game objects by identity, so a collider on a different object, even a child of the
// player, does not count. With no player registered the answer is false.
bool SmallWidgetsTrigger::IsPlayer(const engine::Collider& collider) {
    const IActorHealth* player = ScenePlayerHealth::Get();
    return player != nullptr && collider.gameObject() == player->GetGameObject();
}

void SmallWidgetsTrigger::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayer(other)) {
        // Set before ShowDialog runs, so an override that asks IsInTrigger already sees the new
        // state.
        isInTrigger_ = true;
        ShowDialog();
    }
}

void SmallWidgetsTrigger::OnTriggerExit(engine::Collider& other) {
    if (IsPlayer(other)) {
        isInTrigger_ = false;
        CloseDialog();
    }
}

ISmallWidgetsDialog* SmallWidgetsTrigger::Dialog() const {
    const engine::Canvas* canvas = uiManager_ != nullptr ? uiManager_->Canvas() : nullptr;
    // The true argument includes inactive children, so a dialog whose object is switched off is
    // still found.
    return canvas != nullptr
               ? canvas->gameObject()->GetComponentInChildren<ISmallWidgetsDialog>(true)
               : nullptr;
}

void SmallWidgetsTrigger::OpenWidget(WidgetType type) {
    ISmallWidgetsDialog* dialog = Dialog();
    engine::Transform* target = dialogTarget.Get();
    // The dialog is tested first in the message too, so when both are missing the log names the
    // dialog.
    if (dialog == nullptr || target == nullptr) {
        engine::log::Error("SmallWidgetsTrigger " + gameObject()->Name() + " has no " +
                           (dialog == nullptr ? "small-widgets dialog" : "dialog target") +
                           "; no widget shows");
        return;
    }
    dialog->Open(*target, offset, type);
}

void SmallWidgetsTrigger::ShowDialog() {
    OpenWidget(contentType);
}

void SmallWidgetsTrigger::CloseDialog() {
    // A missing dialog is passed over without a log here, as there is nothing to close.
    if (ISmallWidgetsDialog* dialog = Dialog()) {
        dialog->Close();
    }
}

}  // namespace game
