#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class Button;
class ISceneService;
class ResourceConverter;

// Asks the player to confirm a courier conversion: the input and output of the slider's batch,
// and on confirming the action the card gave.
class CourierConvertConfirmationWidget final : public Widget {
public:
    engine::Ref<engine::Text> fromAmountText;
    engine::Ref<engine::Text> toAmountText;
    engine::Ref<engine::Image> fromImage;
    engine::Ref<engine::Image> toImage;
    engine::Ref<Button> confirmButton;
    engine::Ref<Button> closeButton;
    engine::Ref<Button> secondaryCloseButton;

    static void Describe(engine::Schema<CourierConvertConfirmationWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructConfirmation(ISceneService& sceneService);

    void Setup(ResourceConverter& converter, float resourceConversionNormalizedValue,
               std::function<void()> confirmAction);
    void Confirm();
    void Close();

private:
    std::function<void()> confirmAction_;
    std::vector<engine::ScopedSubscription> subscriptions_;
};

}  // namespace game
