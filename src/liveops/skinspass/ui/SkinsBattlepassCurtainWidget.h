#pragma once

#include <memory>

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/liveops/ISkinsBattlepassFacade.h"
#include "foundation/utils/TweenGroup.h"
#include "ui/core/Widget.h"

namespace engine {
class Image;
class Material;
}  // namespace engine

namespace game {

class IConfigsService;

// A curtain image tinted to a skin's hue, saturation and brightness through its own copy of
// its material, on real time so it moves while an offer holds the game paused.
class SkinsBattlepassCurtainWidget final : public Widget, public ISkinsBattlepassCurtain {
public:
    static constexpr const char* kShader = "SkinsBattlepassCurtain";
    static constexpr const char* kHue = "_HsvShift";
    static constexpr const char* kSaturation = "_HsvSaturation";
    static constexpr const char* kBrightness = "_HsvBright";

    engine::Ref<engine::Image> curtainImage;

    static void Describe(engine::Schema<SkinsBattlepassCurtainWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Widget::Construct;
    void Construct(IConfigsService& configsService);

    void Setup(SkinTypeId skin, float duration) override;
    void ResetWidth() override;
    // The curtain's own material; null before its first Setup.
    engine::Material* CurtainMaterial() const { return curtainMaterial_.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Material* OwnMaterial();

    IConfigsService* configs_ = nullptr;
    std::shared_ptr<engine::Material> curtainMaterial_;
    TweenGroup tweenGroup_;
    float curtainWidth_ = -1.0F;
};

}  // namespace game
