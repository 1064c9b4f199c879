#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class Button;
class ISceneService;

// The bounce of the shop's two tabs: a tap on the selected tab bounces it; a tap that switches
// bounces the newly selected look and the other tab's unselected look. Which tab was selected
// is read as the last frame ended: the tab's own click handler may already have switched the
// looks when this one hears the click.
class ShopTabsAnimation final : public engine::Component, public engine::IInjectable {
public:
    static constexpr float kSelectedWidth = 290.0F;
    static constexpr float kSelectedHeight = 140.0F;
    static constexpr float kSelectedGrownHeight = 160.0F;
    static constexpr float kOtherWidth = 270.0F;
    static constexpr float kOtherHeight = 130.0F;
    static constexpr float kOtherGrownHeight = 150.0F;
    static constexpr float kBounceSeconds = 0.3F;

    engine::Ref<Button> storeButton;  // set in the template
    engine::Ref<Button> specialButton;
    engine::Ref<engine::RectTransform> storeTabEnabled;
    engine::Ref<engine::RectTransform> storeTabDisabled;
    engine::Ref<engine::RectTransform> specialTabEnabled;
    engine::Ref<engine::RectTransform> specialTabDisabled;

    static void Describe(engine::Schema<ShopTabsAnimation>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& sceneService);

    void Subscribe();
    void Unsubscribe();
    void AnimateOnStoreTabClick();
    void AnimateOnSpecialTabClick();
    void AnimateActiveTab(engine::RectTransform& tab);
    void AnimateTabsSwitch(engine::RectTransform& activated, engine::RectTransform& deactivated);

protected:
    void OnEnable() override { NoteSelection(); }
    void LateUpdate() override { NoteSelection(); }
    void OnDestroy() override { Unsubscribe(); }

private:
    void NoteSelection();
    void AnimateOnClick(bool wasSelected, const engine::Ref<engine::RectTransform>& enabled,
                        const engine::Ref<engine::RectTransform>& otherDisabled);

    ISceneService* sceneService_ = nullptr;
    engine::ScopedSubscription storeClick_;
    engine::ScopedSubscription specialClick_;
    engine::ScopedSubscription sceneChange_;
    bool storeWasSelected_ = false;
    bool specialWasSelected_ = false;
};

}  // namespace game
