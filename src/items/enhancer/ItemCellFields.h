#pragma once

#include "engine/schema/Schema.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/core/Button.h"
#include "ui/widgets/ItemWidget.h"

namespace game {

// The item cell's own parts, for the layouts of the cells built on it.
template <typename T>
void DescribeItemCell(engine::Schema<T>& s) {
    s.Field("canvasGroup", static_cast<engine::Ref<engine::CanvasGroup> T::*>(&T::canvasGroup));
    s.Field("itemIcon", static_cast<engine::Ref<engine::Image> T::*>(&T::itemIcon));
    s.Field("backgroundImage", static_cast<engine::Ref<engine::Image> T::*>(&T::backgroundImage));
    s.Field("infoText", static_cast<engine::Ref<engine::Text> T::*>(&T::infoText));
    s.Field("button", static_cast<engine::Ref<Button> T::*>(&T::button));
}

}  // namespace game
