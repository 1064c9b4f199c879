#pragma once

#include "engine/schema/Schema.h"
#include "persistence/dialogs/InternetButton.h"
#include "ui/hud/ExpandablePanelLink.h"
#include "ui/hud/IExpandableElement.h"

namespace game {

class ExpandableWidget;

// A button in a HUD side panel that needs the connection. Unlike the plain element it finds
// its panel among its active parents only.
class ExpandableInternetButton : public InternetButton, public IExpandableElement {
public:
    bool isActive = true;  // set in the scene
    int order = -1;

    static void Describe(engine::Schema<ExpandableInternetButton>& s);

    engine::Transform* ElementTransform() const override { return transform(); }
    int Order() const override { return order; }
    void SetOrder(int newOrder) override { panelLink_.ChangeOrder(*this, order, newOrder); }
    bool IsActive() const override { return isActive; }
    void SetIsActive(bool active) override { panelLink_.ChangeActive(*this, isActive, active); }
    void UpdateView() override {}
    void OnOpen() override {}
    void OnClose() override {}

    ExpandableWidget* GetExpandableWidget() { return panelLink_.Panel(*this); }

protected:
    void OnDestroy() override;

private:
    ExpandablePanelLink panelLink_{false};
};

}  // namespace game
