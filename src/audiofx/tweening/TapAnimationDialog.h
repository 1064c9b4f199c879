#pragma once

#include "config/records/TapAnimationConfig.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "ui/core/Dialog.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class BaseTapAnimationWidget;
class Button;
class IAssets;
class IConfigsService;
class ILocalizationService;

// Shows the instruction for a tap-animation kind, then the kind's widget once it is dismissed.
class TapAnimationDialog : public Dialog {
public:
    engine::Ref<engine::RectTransform> widgetHolder;  // set in the scene
    engine::Ref<engine::GameObject> tutorialHolder;
    engine::Ref<engine::Text> tutorialText;
    engine::Ref<Button> tutorialButton;

    static void Describe(engine::Schema<TapAnimationDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ILocalizationService& localization, IConfigsService& configs, IAssets& assets);

    // Opens with the kind's instruction. A kind without configuration is logged and the dialog
    // stays closed: false.
    bool Setup(TapAnimationWidgetType id);
    BaseTapAnimationWidget* CurrentWidget() const { return currentWidget_.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void TutorialClicked();
    engine::Task<void> LoadWidget();

    ILocalizationService* localization_ = nullptr;
    IConfigsService* configs_ = nullptr;
    IAssets* assets_ = nullptr;
    const TapAnimationConfig* currentConfig_ = nullptr;
    engine::Ref<BaseTapAnimationWidget> currentWidget_;
    engine::ScopedSubscription tutorialClicked_;
};

}  // namespace game
