#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/expeditions/ITravelButtonFlight.h"
#include "ui/core/AppearingButton.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class ExpandableWidget;

// The hub HUD's travel button: opens and closes the side panel of destinations, and flies in
// with a short show of that panel once the story grants travel.
class ExpandableTravelButton final : public AppearingButton, public ITravelButtonFlight {
public:
    static constexpr float kOpenIconScale = 0.77F;
    static constexpr float kOpenIconSeconds = 0.08F;
    static constexpr float kCloseIconSeconds = 0.15F;

    engine::Ref<ExpandableWidget> expandableWidget;  // set in the scene
    engine::Ref<engine::RectTransform> icon;
    engine::Ref<engine::RectTransform> arrowIcon;
    engine::Ref<engine::RectTransform> flyingIconOrigin;

    static void Describe(engine::Schema<ExpandableTravelButton>& s);

    void ClickPerformed() override { ToggleWidget(); }
    void UpdateView() override {}
    void ToggleWidget();
    // Opens the panel, flies in from flyingIconOrigin, then closes the panel and calls onDone.
    void PlayAppearAnimation(std::function<void()> onDone = {});

    engine::Event<>& OnIconFlightStarted() override { return iconFlightStarted_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowPanelState(bool open);

    engine::Event<> iconFlightStarted_;
    engine::ScopedSubscription panelOpened_;
    engine::ScopedSubscription panelClosed_;
};

}  // namespace game
