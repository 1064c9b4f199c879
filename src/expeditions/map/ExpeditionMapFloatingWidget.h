#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "expeditions/map/FloatingPanelFade.h"
#include "ui/core/Widget.h"

namespace game {

// Base of the panels that float over the map's nodes: each frame the panel follows its node
// and fades and shrinks as it nears the top or bottom of the screen.
class ExpeditionMapFloatingWidget : public Widget {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::CanvasGroup> popupsCanvasGroup;
    FloatingPanelFade fade;

    static void Describe(engine::Schema<ExpeditionMapFloatingWidget>& s);

    void Process() override { ProcessWidgetVisibility(); }
    virtual void ProcessWidgetVisibility();

protected:
    engine::RectTransform* PanelRect() const;
};

}  // namespace game
