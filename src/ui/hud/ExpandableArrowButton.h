#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Button.h"

namespace engine {
class RectTransform;
}

namespace game {

class ExpandableWidget;

// Toggles its panel; the arrow points down while the panel is open.
class ExpandableArrowButton : public Button {
public:
    engine::Ref<engine::RectTransform> arrowTransform;  // set in the scene
    engine::Ref<ExpandableWidget> expandableWidget;

    static void Describe(engine::Schema<ExpandableArrowButton>& s);

    void ClickPerformed() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowArrow(bool open);

    engine::ScopedSubscription opened_;
    engine::ScopedSubscription closed_;
};

}  // namespace game
