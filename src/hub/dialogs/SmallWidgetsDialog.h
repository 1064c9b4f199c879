#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/hub/ISmallWidgetsDialog.h"
#include "ui/dialogs/FloatingDialog.h"

namespace game {

// One widget the small-widgets dialog can show, by the kind it shows.
struct SmallWidgetEntry {
    WidgetType type = WidgetType::Universal;
    engine::Ref<engine::GameObject> widget;

    static void Describe(engine::Schema<SmallWidgetEntry>& s);
};

// The floating hint over a world object: its one widget of the asked kind shows while the
// dialog follows the object.
class SmallWidgetsDialog : public FloatingDialog, public ISmallWidgetsDialog {
public:
    std::vector<SmallWidgetEntry> widgets;

    static void Describe(engine::Schema<SmallWidgetsDialog>& s);

    using FloatingDialog::Close;
    using FloatingDialog::Open;
    void Open(engine::Transform& target, const engine::Vector3& offset, WidgetType type) override;
    void Close() override;
    // The kind shown by the last Open.
    WidgetType ShownType() const { return shownType_; }

private:
    WidgetType shownType_ = WidgetType::Universal;
};

}  // namespace game
