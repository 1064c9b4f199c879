#include "ui/widgets/TooltipWidget.h"

#include "engine/ui/Text.h"

namespace game {

void TooltipWidget::Describe(engine::Schema<TooltipWidget>& s) {
    s.Base<InfoWidget>();
    s.Field("tooltipText", &TooltipWidget::tooltipText);
    s.Field("tooltipLabelText", &TooltipWidget::tooltipLabelText);
    s.Field("itemPool", &TooltipWidget::itemPool);
}

void TooltipWidget::Show(engine::Transform& followTransform, const std::string& label,
                         const std::string& text) {
    if (engine::Text* labelText = tooltipLabelText.Get()) {
        labelText->SetText(label);
    }
    AnimateShow(followTransform);
    if (engine::GameObject* items = itemPool.Get()) {
        items->SetActive(false);
    }
    if (engine::Text* info = tooltipText.Get()) {
        info->gameObject()->SetActive(true);
        info->SetText(text);
    }
}

}  // namespace game
