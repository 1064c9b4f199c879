/*
 * Turns pointer events on a widget into calls on its connector. The handlers share
 * pendingConnection_, because the widget under the pointer at the release need not be the one that
 * got the press.
 */
#include "minigames/games/wire/WirePointerHandler.h"

#include "minigames/games/wire/WireConnector.h"
#include "minigames/games/wire/WireWidget.h"

namespace game {

engine::Ref<WireWidget> WirePointerHandler::pendingConnection_;

void WirePointerHandler::OnPointerDown(engine::PointerEventData&) {
    if (wireConnector_ != nullptr) {
        wireConnector_->HandleMouseDown();
    }
}

void WirePointerHandler::OnPointerUp(engine::PointerEventData&) {
    if (wireConnector_ == nullptr) {
        return;
    }
    // The Ref gives null once its widget is destroyed, so a release there counts as being over
    // nothing.
    WireWidget* over = pendingConnection_.Get();
    wireConnector_->HandleMouseUp(over != nullptr ? over->Connector() : nullptr);
}

void WirePointerHandler::OnPointerEnter(engine::PointerEventData&) {
    if (wireConnector_ != nullptr) {
        pendingConnection_ = engine::Ref<WireWidget>(wireConnector_->Widget());
    }
}

void WirePointerHandler::OnPointerExit(engine::PointerEventData&) {
    pendingConnection_ = {};
}

}  // namespace game
