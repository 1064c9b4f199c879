#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

class Button;

// The generic cell showing one item: an icon on a background with an info text (usually an
// amount), optionally tappable.
class ItemWidget : public Widget {
public:
    using Action = std::function<void()>;

    // Set in the template.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Image> itemIcon;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Text> infoText;
    engine::Ref<Button> button;

    static void Describe(engine::Schema<ItemWidget>& s);

    // The icon is always replaced (also by none), the background only by a given sprite.
    void Setup(std::shared_ptr<const engine::Sprite> iconSprite,
               std::shared_ptr<const engine::Sprite> backgroundSprite, std::string info,
               Action onClickAction);
    // The widget reacts to taps, and blocks pointer input, exactly while an action is given;
    // a new registration replaces the earlier one.
    void RegisterClick(Action onClickAction);

    void SetTextColor(const engine::Color& color);
    void SetBackgroundColor(engine::Color32 color);
    void SetIconColor(engine::Color32 color);
    void SetTextActive(bool active);

protected:
    virtual void OnClickPerformed();

private:
    Action onClick_;
    engine::Ref<Button> subscribedButton_;
    engine::SubscriptionId clickSubscription_ = 0;
};

}  // namespace game
