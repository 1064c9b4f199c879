#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Button.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// A tab of the refund panel: the selected tab takes no taps and shows its background.
class RefundButton final : public Button {
public:
    static constexpr float kBackgroundWidth = 688.41F;
    static constexpr float kBackgroundStartHeight = 160.0F;
    static constexpr float kBackgroundEndHeight = 141.23F;
    static constexpr float kBackgroundSeconds = 0.3F;

    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Image> background;

    static void Describe(engine::Schema<RefundButton>& s);

    void SetSelected(bool selected);
};

}  // namespace game
