#pragma once

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "ui/core/Button.h"

namespace engine {
class Image;
class Text;
template <typename T>
class Schema;
}  // namespace engine

namespace game::debugpanel {

// A debug list button with a title, a description and a coloured background.
class TitledDescriptionDebugButton : public Button {
public:
    engine::Ref<engine::Text> titleText;  // set in the template
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Image> background;

    static void Describe(engine::Schema<TitledDescriptionDebugButton>& s);

    void SetBackgroundColor(const engine::Color& color);
    void SetTitle(const std::string& title);
    void SetDescription(const std::string& description);
    std::string Title() const;
    engine::Color BackgroundColor() const;
};

}  // namespace game::debugpanel

#endif
