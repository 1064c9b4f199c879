/*
 * Links two wire ends of the same type from opposite sides and reflects the outcome in their
 * widgets. A press starts a drag, and a release passes the end under it, if there is one, to
 * TryConnect. Success joins the widgets, while refusal plays the failure on both and shows a
 * floating text. A connected end ignores further presses and releases.
 */
#include "minigames/games/wire/WireConnector.h"

#include "engine/scene/Transform.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/minigames/IMiniGamesFacade.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "minigames/games/wire/WireWidget.h"
#include "ui/dialogs/InformationalDialog.h"

namespace game {

WireConnector::WireConnector(WireType type, WireAlignment alignment,
                             ILocalizationService& localization, IMiniGamesFacade& miniGames,
                             UIManagerProvider& uiManagerProvider)
    : type_(type),
      alignment_(alignment),
      localization_(localization),
      miniGames_(miniGames),
      uiManagerProvider_(uiManagerProvider) {}

void WireConnector::SetWidget(WireWidget* widget) {
    widget_ = engine::Ref<WireWidget>(widget);
}

// Refuses without changing either end. The alignment test also rules out linking an end to itself.
bool WireConnector::TryConnect(WireConnector& other) {
    if (IsConnected() || other.IsConnected() || alignment_ == other.alignment_ ||
        type_ != other.type_) {
        return false;
    }
    // Both sides are linked before the game is told, so a win check made in that call sees the
    // finished pair.
    connectedWire_ = &other;
    other.connectedWire_ = this;
    miniGames_.WireMiniGame().OnWireConnected();
    return true;
}

void WireConnector::HandleMouseDown() {
    if (IsConnected()) {
        return;
    }
    if (WireWidget* widget = Widget()) {
        widget->StartDragging();
    }
}

void WireConnector::HandleMouseUp(WireConnector* other) {
    if (IsConnected()) {
        return;
    }
    WireWidget* widget = Widget();
    // Released over no other end: the drag simply stops, with no failure shown.
    if (other == nullptr) {
        if (widget != nullptr) {
            widget->StopDragging();
        }
        return;
    }
    // The widget is read before the link: the win the link may bring can close the game.
    WireWidget* otherWidget = other->Widget();
    if (TryConnect(*other)) {
        if (widget != nullptr && otherWidget != nullptr) {
            widget->ConnectTo(*otherWidget);
        }
        return;
    }
    // Each widget may be gone on its own, so each is tested separately. The text appears at the
    // end that was dropped on, and the drag stops last.
    if (otherWidget != nullptr) {
        otherWidget->FailConnect();
    }
    if (widget != nullptr) {
        widget->FailConnect();
    }
    if (otherWidget != nullptr) {
        StartFloatingText("WRONG_COLOR", *otherWidget->transform());
    }
    if (widget != nullptr) {
        widget->StopDragging();
    }
}

void WireConnector::StartFloatingText(const std::string& localizationKey,
                                      const engine::Transform& at) {
    // Without a UI manager or the informational dialog the text is skipped, and the failed
    // connection is otherwise handled as usual.
    IUIManager* ui = uiManagerProvider_.UIManager;
    InformationalDialog* info = ui != nullptr ? ui->GetDialog<InformationalDialog>() : nullptr;
    if (info != nullptr) {
        info->Show(at.Position(), localization_.GetLocalizedString(localizationKey),
                   FloatingTextLifetime);
    }
}

}  // namespace game
