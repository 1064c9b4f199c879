#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class IFeatureUnlockService;
class ILocalizationService;
struct FeatureUnlockRequirement;

// One row of the unlock dialog: the requirement's icon and text on its done or not-done
// background, the glow only when done. Shows the state of the moment it is set up.
class FeatureUnlockRequirementCell final : public Widget {
public:
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::GameObject> glowHolder;
    engine::Ref<engine::Text> description;

    static void Describe(engine::Schema<FeatureUnlockRequirementCell>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ILocalizationService& localization, IFeatureUnlockService& unlocks);

    void Setup(const FeatureUnlockRequirement& requirement);

private:
    ILocalizationService* localization_ = nullptr;
    IFeatureUnlockService* unlocks_ = nullptr;
};

}  // namespace game
