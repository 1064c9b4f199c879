/*
 * Fills one resource entry on the map: its icon, its amount text and its met or unmet look.
 * SetupRequirement turns two counts into the text and the flag that Setup displays.
 */
#include "hub/maps/MapResourceInfoWidget.h"

#include <algorithm>
#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/utils/NumberText.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

void MapResourceInfoWidget::Describe(engine::Schema<MapResourceInfoWidget>& s) {
    s.Base<MapMarker>();
    s.Field("backgroundIcon", &MapResourceInfoWidget::backgroundIcon);
    s.Field("resourceIcon", &MapResourceInfoWidget::resourceIcon);
    s.Field("checkmark", &MapResourceInfoWidget::checkmark);
    s.Field("amountHolder", &MapResourceInfoWidget::amountHolder);
    s.Field("amountText", &MapResourceInfoWidget::amountText);
    s.Field("iconDefault", &MapResourceInfoWidget::iconDefault);
    s.Field("iconCompleted", &MapResourceInfoWidget::iconCompleted);
}

void MapResourceInfoWidget::Setup(const SpriteAddress& resource, std::string text, bool completed) {
    ShowSprite(resourceIcon.Get(), resource);
    if (engine::Text* amount = amountText.Get()) {
        amount->SetText(std::move(text));
    }
    // Both looks are written out in full on each call, so a widget can be set up again and go from
    // met back to unmet.
    if (engine::Image* background = backgroundIcon.Get()) {
        background->SetSprite(completed ? iconCompleted.Shared() : iconDefault.Shared());
    }
    if (engine::GameObject* mark = checkmark.Get()) {
        mark->SetActive(completed);
    }
    if (engine::GameObject* holder = amountHolder.Get()) {
        holder->SetActive(!completed);
    }
}

// With 5 needed, holding 3 gives 3 of 5 and unmet, while holding 8 gives 5 of 5 and met. A need of
// zero is met with nothing held.
void MapResourceInfoWidget::SetupRequirement(const SpriteAddress& resource, int needed, int held) {
    Setup(resource, Extensions::ToFraction(std::min(needed, held), needed), held >= needed);
}

}  // namespace game
