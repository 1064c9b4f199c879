#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "ui/widgets/InfoWidget.h"

namespace engine {
class Text;
}

namespace game {

// The screen's one general tooltip: a label over an explaining text.
class TooltipWidget final : public InfoWidget {
public:
    engine::Ref<engine::Text> tooltipText;
    engine::Ref<engine::Text> tooltipLabelText;
    engine::Ref<engine::GameObject> itemPool;  // optional; hidden while a text shows

    static void Describe(engine::Schema<TooltipWidget>& s);

    // Both texts are written as given.
    void Show(engine::Transform& followTransform, const std::string& label,
              const std::string& text);
};

}  // namespace game
