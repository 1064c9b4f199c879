#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class Button;
class IInventory;
class ILocalizationService;
class ISceneService;
class IConfigsService;
class ItemWidget;
class ProgressBar;
struct EnhancerGetMoreScreens;

// Opened when an upgrade cannot be paid: the missing resource, how much of the step's amount
// the player holds, and the way to more: the shop's enhancer packs, the challenges (any
// resource but DogTag) or the expedition map (DogTag only).
class TrinketsGetMoreWidget final : public Widget {
public:
    engine::Ref<ItemWidget> itemWidget;  // set in the layout
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Text> shopDescription;
    engine::Ref<engine::Text> challengesDescription;
    engine::Ref<engine::Text> encountersDescription;
    engine::Ref<Button> shopButton;
    engine::Ref<Button> challengesButton;
    engine::Ref<Button> encountersButton;
    engine::Ref<Button> closeButton;
    engine::Ref<Button> secondaryCloseButton;

    static void Describe(engine::Schema<TrinketsGetMoreWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    // The screens are optional: without them the action buttons only hide the panel.
    void Construct(IInventory& inventory, ISceneService& sceneService,
                   ILocalizationService& localization, IConfigsService& configs,
                   std::vector<EnhancerGetMoreScreens*> screens);

    void Open(const std::string& resourceKey, int targetAmount);
    void Close();

private:
    void OpenShop();
    void OpenChallenges();
    void OpenEncounters();
    // Hides the owner dialog, then opens the target; the owner opens again when it closes.
    void SendTo(const DialogTypeId& type, const std::function<void(Dialog&)>& open);
    void CloseRadioStation();

    IInventory* inventory_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    IConfigsService* configs_ = nullptr;
    const EnhancerGetMoreScreens* screens_ = nullptr;
    engine::SubscriptionBag taps_;
    engine::ScopedSubscription sceneChange_;
    engine::ScopedSubscription targetClosed_;
};

}  // namespace game
