/*
 * Tints a curtain to a skin's colours by writing three shader properties on the widget's own
 * material, either at once or through tweens. Setup looks up the skin's tint, takes the material
 * from OwnMaterial, and starts one tween per property in a group that the next Setup or OnDestroy
 * kills. The widget's width is measured at Start so that ResetWidth can restore it later.
 * Construct has to run before Setup, or no tint can be looked up.
 */
#include "liveops/skinspass/ui/SkinsBattlepassCurtainWidget.h"

#include <memory>
#include <utility>
#include <vector>

#include "config/IConfigsService.h"
#include "config/records/SkinConfig.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

// The curtain's tint: a hue shift and saturation and brightness factors, untinted by default.
std::shared_ptr<const engine::Shader> CurtainShader() {
    // Built and registered on the first call, then shared by the curtains that need it; the static
    // keeps the registration from running twice.
    static const std::shared_ptr<const engine::Shader> shader = [] {
        using Property = engine::Shader::Property;
        using W = SkinsBattlepassCurtainWidget;
        auto made = std::make_shared<const engine::Shader>(
            W::kShader,
            std::vector<Property>{Property{W::kHue, engine::PropertyValue(0.0F)},
                                  Property{W::kSaturation, engine::PropertyValue(1.0F)},
                                  Property{W::kBrightness, engine::PropertyValue(1.0F)}});
        engine::Shader::Register(made);
        return made;
    }();
    return shader;
}

// All three properties must be there: a material with a hue but no brightness is replaced, not
// copied.
bool Tints(const engine::Material& material) {
    using W = SkinsBattlepassCurtainWidget;
    return material.HasProperty(W::kHue) && material.HasProperty(W::kSaturation) &&
           material.HasProperty(W::kBrightness);
}

}  // namespace

void SkinsBattlepassCurtainWidget::Describe(engine::Schema<SkinsBattlepassCurtainWidget>& s) {
    // The shop's skins offer holds its curtains as widgets.
    s.Implements<Widget>();
    s.Field("curtainImage", &SkinsBattlepassCurtainWidget::curtainImage);
}

void SkinsBattlepassCurtainWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SkinsBattlepassCurtainWidget::Construct);
}

void SkinsBattlepassCurtainWidget::Construct(IConfigsService& configsService) {
    configs_ = &configsService;
}

void SkinsBattlepassCurtainWidget::Start() {
    if (const engine::RectTransform* rect = GetRectTransform()) {
        curtainWidth_ = rect->Size().x;
    }
}

void SkinsBattlepassCurtainWidget::OnDestroy() {
    tweenGroup_.Kill();
}

void SkinsBattlepassCurtainWidget::ResetWidth() {
    engine::RectTransform* rect = GetRectTransform();
    // The width stays at -1 until Start has measured it, so a call before then leaves the size
    // alone.
    if (rect != nullptr && curtainWidth_ >= 0.0F) {
        rect->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, curtainWidth_);
    }
}

engine::Material* SkinsBattlepassCurtainWidget::OwnMaterial() {
    engine::Image* image = curtainImage.Get();
    if (image == nullptr) {
        return nullptr;
    }
    // Once the image holds the copy, later calls reuse it. If the image has been given another
    // material since, that one becomes the new source, so a shared material isn't tinted for its
    // other users.
    if (curtainMaterial_ == nullptr || image->GetMaterial() != curtainMaterial_) {
        const std::shared_ptr<engine::Material>& shared = image->GetMaterial();
        // An image drawn without a tinting material gets one, so the tint has something to set.
        curtainMaterial_ = shared != nullptr && Tints(*shared)
                               ? shared->Copy()
                               : std::make_shared<engine::Material>(kShader, CurtainShader());
        image->SetMaterial(curtainMaterial_);
    }
    return curtainMaterial_.get();
}

void SkinsBattlepassCurtainWidget::Setup(SkinTypeId skin, float duration) {
    // Earlier tweens end before the lookup, so they stop even when the skin has no configuration,
    // and two sets don't write the same properties.
    tweenGroup_.Kill(true);
    const auto config = configs_ != nullptr ? configs_->GetSkinConfig(skin) : nullptr;
    if (config == nullptr) {
        engine::log::Error("[SkinsBattlepassCurtainWidget] No configuration for skin " +
                           EnumText(skin) + ": the curtain keeps its tint");
        return;
    }
    engine::Material* material = OwnMaterial();
    if (material == nullptr) {
        return;
    }
    const SkinHueData& tint = config->skinHueData;
    // The tweens share ownership of the material, so their getters and setters stay valid even if
    // the image is given another one meanwhile.
    const std::shared_ptr<engine::Material> held = curtainMaterial_;
    for (const auto& [property, value] :
         {std::pair{kHue, tint.hue}, std::pair{kSaturation, tint.saturation},
          std::pair{kBrightness, tint.brightness}}) {
        // A zero or negative duration sets the values now and adds no tween.
        if (duration <= 0.0F) {
            material->SetFloat(property, value);
            continue;
        }
        const char* name = property;
        tweenGroup_.Add(engine::TweenManager::Current()
                            .To<float>([held, name] { return held->GetFloat(name); },
                                       [held, name](const float& at) { held->SetFloat(name, at); },
                                       value, duration)
                            .SetTarget(*this)
                            .SetUpdate(true));
    }
}

}  // namespace game
