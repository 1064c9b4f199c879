#pragma once

#include <memory>
#include <string>

#include "assets/pools/IPoolable.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/math/Color32.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class Button;
class ICinematicsService;
class IConfigsService;
class IFeatureUnlocks;
class IInventory;
class ILocalizationService;
class ISceneService;
class ISounds;
class IUIManager;
class IWorldObjectsService;
class IZonesFacade;
class RepairableBuildingBehaviour;
class ResourceConfig;
struct SpecificExpedition;

// One required resource of the repair dialog: what is placed of it against what is required,
// and a button that places what the inventory holds or else points to where the resource
// comes from.
class RepairItemWidget : public engine::Component, public IPoolable, public engine::IInjectable {
public:
    static constexpr float kHintLifetime = 1.5F;

    engine::Color32 completedBackground;  // set in the template
    engine::Color32 completedOutline;
    engine::Color32 uncompletedBackground;
    engine::Color32 uncompletedOutline;
    engine::Ref<engine::GameObject> traderIcon;
    engine::Ref<engine::Image> tableImage;
    engine::Ref<engine::Image> outlineImage;
    engine::Ref<engine::Image> itemBackground;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Text> collectedAmountText;
    engine::Ref<engine::Text> itemNameText;
    engine::Ref<engine::Transform> checkmarkRect;
    engine::AssetRef<engine::Sprite> defaultSprite;
    engine::AssetRef<engine::Sprite> nonInteractableSprite;
    engine::Ref<Button> fixButton;
    engine::Ref<engine::Image> buttonImage;

    engine::Event<> OnUpdate;

    static void Describe(engine::Schema<RepairItemWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configsService, IWorldObjectsService& worldObjectsService,
                   ICinematicsService& cinematicsService, IZonesFacade& zonesFacade,
                   ILocalizationService& localizationService, IInventory& inventory,
                   ISceneService& sceneService, IUIManager& uiManager, ISounds& sounds,
                   IFeatureUnlocks& featureUnlocks);

    void Setup(std::shared_ptr<const ResourceConfig> resourceConfig,
               RepairableBuildingBehaviour& building, int required);
    void RefreshVisuals();
    // A placed unit of the resource arrived at the building.
    void BounceItem();
    // The fix button: place what is held, else guide to a source.
    void PlaceOrFind();

    const std::string& Key() const { return key_; }
    bool IsCompleted() const { return isCompleted_; }
    Button* FixButton() const { return fixButton.Get(); }

private:
    int PlacedAmount() const;
    int RequiredAmount() const;
    // Colours, fix button and completion for the placed amount against the required one.
    void ShowState(int placed, int required, bool checkmarkSound);
    void ShowButtonSprite();
    void ShowExpedition(const SpecificExpedition& expedition);
    engine::Task<void> PanTo(engine::Ref<engine::Transform> source);
    void ShowLootHint(engine::Transform& source);
    void ShowRegularHint(bool foundInExpedition);
    void ShowText(const std::string& text);
    std::string UpperName() const;

    IConfigsService* configsService_ = nullptr;
    IWorldObjectsService* worldObjectsService_ = nullptr;
    ICinematicsService* cinematicsService_ = nullptr;
    IZonesFacade* zonesFacade_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    ISounds* sounds_ = nullptr;
    IFeatureUnlocks* featureUnlocks_ = nullptr;
    std::shared_ptr<const ResourceConfig> resourceConfig_;
    engine::Ref<RepairableBuildingBehaviour> building_;
    std::string key_;
    int resourceRequirement_ = 0;
    bool isCompleted_ = false;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
