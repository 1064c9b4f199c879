/*
 * Shows the graphics service's current frame rate on a button and moves it one step on each click.
 * The service holds the state; the button keeps no copy and reads it again when enabled and when
 * clicked.
 */
#include "ui/hud/FramerateButton.h"

#include <string>

#include "engine/ui/Text.h"
#include "foundation/graphics/IGraphicsQualityService.h"

namespace game {

void FramerateButton::Describe(engine::Schema<FramerateButton>& s) {
    s.Base<Button>();
    s.Field("framerateText", &FramerateButton::framerateText);
}

FramerateTypeId FramerateButton::GetNextFramerateType(FramerateTypeId current) {
    switch (current) {
        case FramerateTypeId::Low:
            return FramerateTypeId::Mid;
        case FramerateTypeId::Mid:
            return FramerateTypeId::Max;
        // Max wraps round to Low, and Unknown takes the same way.
        default:
            return FramerateTypeId::Low;
    }
}

void FramerateButton::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &FramerateButton::Construct);
}

void FramerateButton::Construct(IGraphicsQualityService& graphicsQualityService) {
    graphicsQualityService_ = &graphicsQualityService;
}

void FramerateButton::OnEnable() {
    Button::OnEnable();
    Setup();
}

void FramerateButton::Setup() {
    // The button may be enabled before Construct has supplied the service; the label then keeps
    // its text.
    if (graphicsQualityService_ != nullptr) {
        Show(graphicsQualityService_->Framerate());
    }
}

void FramerateButton::ClickPerformed() {
    const FramerateTypeId next = GetNextFramerateType(graphicsQualityService_->Framerate());
    graphicsQualityService_->SetTargetFramerate(next);
    // Shows the value just requested instead of asking the service for it again.
    Show(next);
}

void FramerateButton::Show(FramerateTypeId framerate) {
    engine::Text* text = framerateText.Get();
    if (text == nullptr) {
        return;
    }
    // Unknown is mapped before the lookup, so GetFramerate is never asked for it.
    const FramerateTypeId shown =
        framerate == FramerateTypeId::Unknown ? FramerateTypeId::Max : framerate;
    const int perSecond = graphicsQualityService_->GetFramerate(shown);
    text->SetText(shown == FramerateTypeId::Max ? "MAX" : std::to_string(perSecond));
}

}  // namespace game
