/*
 * Declares a header that joins scene content with injected services. The texts, images and sprites
 * are registered through Describe, the services arrive through InjectFrom and Construct, and Setup
 * needs both before it can show a result.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/core/Widget.h"

namespace game {

class ILocalizationService;
class IZombieNestsCoreFacade;
class IZombieNestsGameplayServices;

// The nest result's title: completed or not, with the area and level of the run.
class ZombieNestsResultHeaderWidget final : public Widget {
public:
    // Localization keys rather than display text: Setup passes them to GetLocalizedString, and
    // kAreaLevel also takes the two numbers.
    static constexpr const char* kCompleted = "COMPLETED";
    static constexpr const char* kIncomplete = "INCOMPLETE";
    static constexpr const char* kAreaLevel = "NESTS_AREA_LEVEL";

    // Set in the scene.
    engine::Ref<engine::Text> mainText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> mainBackground;
    engine::Ref<engine::Image> levelBackground;
    engine::AssetRef<engine::Sprite> completeHeaderSprite;
    engine::AssetRef<engine::Sprite> incompleteHeaderSprite;
    engine::AssetRef<engine::Sprite> completeLevelSprite;
    engine::AssetRef<engine::Sprite> incompleteLevelSprite;

    static void Describe(engine::Schema<ZombieNestsResultHeaderWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Widget::Construct;
    void Construct(IZombieNestsCoreFacade& core, IZombieNestsGameplayServices& gameplay,
                   ILocalizationService& localization);

    void Setup();

private:
    // Null until Construct runs. The widget does not own the services, so they must outlive its
    // use of them.
    IZombieNestsCoreFacade* core_ = nullptr;
    IZombieNestsGameplayServices* gameplay_ = nullptr;
    ILocalizationService* localization_ = nullptr;
};

}  // namespace game
