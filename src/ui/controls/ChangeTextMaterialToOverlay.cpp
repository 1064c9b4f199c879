/*
 * Gives a text its own copy of its font with the overlay material of that font's preset as
 * fallback. Enabling the component schedules the work for a later frame, and the injected
 * configuration service supplies the preset.
 */
#include "ui/controls/ChangeTextMaterialToOverlay.h"

#include <memory>

#include "config/IConfigsService.h"
#include "engine/di/Instantiator.h"
#include "engine/ui/Text.h"
#include "foundation/utils/Async.h"

namespace game {

void ChangeTextMaterialToOverlay::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ChangeTextMaterialToOverlay::Construct);
}

void ChangeTextMaterialToOverlay::Construct(IConfigsService& configsService) {
    configsService_ = &configsService;
}

void ChangeTextMaterialToOverlay::OnEnable() {
    // The component may be destroyed during the skipped frame, so the watch is checked before this
    // is used.
    Async::SkipFrame([this, alive = Watch()] {
        if (!alive.Expired()) {
            ApplyOverlay();
        }
    });
}

void ChangeTextMaterialToOverlay::ApplyOverlay() {
    // Passing true also finds a text on an inactive child.
    auto* text = GetComponentInChildren<engine::Text>(true);
    if (text == nullptr || text->font == nullptr || configsService_ == nullptr) {
        return;
    }
    const ConfigPtr<FontConfig> fonts = configsService_->FontConfig();
    // A font without a preset is logged by the font configuration and gets no fallback.
    const FontPresets preset =
        fonts != nullptr ? fonts->GetFontPreset(text->font->name) : FontPresets{};
    // The font is copied because other texts may share it; changing it in place would change their
    // fallback too.
    auto font = std::make_shared<engine::FontAsset>(*text->font);
    font->fallbackMaterial = preset.overlayMaterial.empty()
                                 ? nullptr
                                 : std::make_shared<engine::Material>(preset.overlayMaterial);
    text->font = std::move(font);
}

}  // namespace game
