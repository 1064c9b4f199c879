#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "ui/core/Widget.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class Button;
class ILocalizationService;
class ISceneService;

// Asks before gems pay for crates the keys do not cover: the gem price in "CRATE_CONFIRMATION"
// and a confirm and a cancel button. The buttons stay attached until a scene change starts.
class CrateConfirmationWidget final : public Widget {
public:
    engine::Ref<engine::RectTransform> contentRectTransform;  // optional; rebuilt once shown
    engine::Ref<engine::Text> countText;
    engine::Ref<Button> confirmButton;
    engine::Ref<Button> cancelButton;

    static void Describe(engine::Schema<CrateConfirmationWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructConfirmation(ILocalizationService& localizationService,
                               ISceneService& sceneService);

    void Setup(int count, std::function<void()> onConfirm);
    // Runs the request's callback once, then hides.
    void HandleConfirm();
    // Hides without the callback.
    void HandleCancel();
    void Close();
    void Subscribe();
    void Unsubscribe();

private:
    engine::Task<void> RebuildLayoutNextFrame();

    ILocalizationService* localizationService_ = nullptr;
    ISceneService* sceneService_ = nullptr;
    std::function<void()> onConfirm_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
