/*
 * Picks one of several prepared widgets and shows it over a followed target. Open switches the
 * widgets first and only when one matches the asked kind records that kind, sets the follow target
 * and hands the dialog to the UI manager; both failing paths log and return before that. Close
 * goes through the same manager, and does nothing while the dialog is inactive.
 */
#include "hub/dialogs/SmallWidgetsDialog.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/ui/IUIManager.h"

namespace game {

void SmallWidgetEntry::Describe(engine::Schema<SmallWidgetEntry>& s) {
    s.Field("type", &SmallWidgetEntry::type);
    s.Field("widget", &SmallWidgetEntry::widget);
}

void SmallWidgetsDialog::Describe(engine::Schema<SmallWidgetsDialog>& s) {
    s.Implements<ISmallWidgetsDialog>();
    s.Field("widgets", &SmallWidgetsDialog::widgets);
}

void SmallWidgetsDialog::Open(engine::Transform& target, const engine::Vector3& offset,
                              WidgetType type) {
    const int value = static_cast<int>(type);
    // The check relies on Universal and BunkerEntrance being the lowest and highest enumerators. A
    // value cast from outside that range hides the widgets.
    if (value < static_cast<int>(WidgetType::Universal) ||
        value > static_cast<int>(WidgetType::BunkerEntrance)) {
        for (const SmallWidgetEntry& entry : widgets) {
            if (engine::GameObject* widget = entry.widget.Get()) {
                widget->SetActive(false);
            }
        }
        engine::log::Error("widgetType type not supported in SmallWidgetsDialog");
        return;
    }
    bool found = false;
    for (const SmallWidgetEntry& entry : widgets) {
        if (engine::GameObject* widget = entry.widget.Get()) {
            widget->SetActive(entry.type == type);
            found = found || entry.type == type;
        }
    }
    // An entry with an empty reference does not count as found. By now the loop has hidden the
    // other kinds, and shownType_ keeps its earlier value.
    if (!found) {
        engine::log::Error("SmallWidgetsDialog " + gameObject()->Name() +
                           " has no widget for type " + std::to_string(static_cast<int>(type)) +
                           "; nothing is shown");
        return;
    }
    shownType_ = type;
    SetFollowTarget(target, offset);
    if (IUIManager* ui = GetUIManager()) {
        ui->OpenDialog(*this);
    }
}

void SmallWidgetsDialog::Close() {
    if (IUIManager* ui = GetUIManager(); ui != nullptr && IsActive()) {
        ui->CloseDialog(*this);
    }
}

}  // namespace game
