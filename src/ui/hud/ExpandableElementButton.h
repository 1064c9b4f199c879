#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Button.h"
#include "ui/hud/ExpandablePanelLink.h"
#include "ui/hud/IExpandableElement.h"

namespace game {

class ExpandableWidget;

// A plain button in a HUD side panel. Changing its order or its active state refreshes the
// panel it sits in.
class ExpandableElementButton : public Button, public IExpandableElement {
public:
    bool isActive = true;  // set in the scene
    int order = -1;

    static void Describe(engine::Schema<ExpandableElementButton>& s);

    engine::Transform* ElementTransform() const override { return transform(); }
    int Order() const override { return order; }
    void SetOrder(int newOrder) override;
    bool IsActive() const override { return isActive; }
    void SetIsActive(bool active) override;
    void UpdateView() override {}
    void OnOpen() override {}
    void OnClose() override {}

    // The panel among the parents, inactive ones included.
    ExpandableWidget* GetExpandableWidget();

protected:
    void OnDestroy() override;

private:
    ExpandablePanelLink panelLink_{true};
};

}  // namespace game
