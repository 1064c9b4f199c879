/*
 * Declares a popup whose references are bound by name through Describe and whose services arrive
 * through ConstructToolInfo, both needed before an opening can fill the page. The protected
 * overrides hook into the base dialog's life cycle, while the public accessors hand parts of the
 * layout to outside guidance code.
 */
#pragma once

#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace engine {
class AnimationPlayer;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class Button;
class GameObjectPool;
class IHarvestToolUpgrade;
class ILocalizationService;
class ISaveDataService;
class IWorldObjectsService;
class MapTypeProvider;

// The tool's info page: its level, damage and every object of the map it breaks, highest
// level first, the ones the last level rise opened tagged new on the first look only.
class ToolInfoDialog : public Dialog {
public:
    // In seconds, for showing the close button; hiding takes no time.
    static constexpr float kCloseButtonFadeSeconds = 0.2F;

    ToolInfoDialog() { dialogType = DialogType::Popup; }

    // A second way to close, beside the inherited closeButton; OnInit wires it and an empty
    // reference is allowed.
    engine::Ref<Button> closeButtonSecondary;
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    // May have no clip, in which case OpenOver plays nothing.
    engine::ClipTransition openAnimation;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> damageText;
    engine::Ref<engine::Image> weaponImage;
    engine::Ref<engine::Transform> tutorialClickTransform;
    engine::Ref<engine::Image> dimImage;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Text> tutorialText;
    engine::Ref<engine::Image> closeButtonImage;
    engine::Ref<GameObjectPool> destructiblePool;

    static void Describe(engine::Schema<ToolInfoDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructToolInfo(ISaveDataService& saveDataService,
                           IWorldObjectsService& worldObjectsService,
                           ILocalizationService& localizationService,
                           MapTypeProvider& mapTypeProvider,
                           IHarvestToolUpgrade& harvestToolUpgrade);

    // The inventory guidance fades the close button in (clickable once shown) or hides it.
    void SetCloseButtonActive(bool active);

    // These accessors return null when the reference is empty or its object is gone, so callers
    // must check.
    engine::Text* TutorialText() const { return tutorialText.Get(); }
    engine::Image* BackgroundImage() const { return backgroundImage.Get(); }
    engine::Image* DimImage() const { return dimImage.Get(); }
    engine::Transform* TutorialClickTransform() const { return tutorialClickTransform.Get(); }

protected:
    void OnInit() override;
    void OnDestruct() override;
    void BeforeOpen() override;
    void OpenOver() override;

private:
    void PopulateDestructibles(int level);

    // Borrowed, not owned, and null until ConstructToolInfo runs.
    ISaveDataService* saveDataService_ = nullptr;
    IWorldObjectsService* worldObjectsService_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    MapTypeProvider* mapTypeProvider_ = nullptr;
    IHarvestToolUpgrade* harvestToolUpgrade_ = nullptr;
    // The level whose cells need no further rebuild. It starts at -1, which no real tool level
    // matches, so the first opening is not skipped.
    int lastCheckedLevel_ = -1;
    // Holds the closeButtonSecondary click handler from OnInit to OnDestruct.
    engine::ScopedSubscription secondaryClose_;
};

}  // namespace game
