#pragma once

#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scenefile/Template.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "expeditions/map/buttons/UniqueItemExpeditionTarget.h"

namespace game {

class Button;
class IFeatureUnlocks;
class ISaveDataService;
class IUIManager;
class IZonesFacade;

// Next to a requirement of unique items: leads to the level holding the first one missing,
// or tells the player to progress further while that level's zone is not reached.
class ExpeditionUniqueItemButtonWidget : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* kProgressFurther = "PROGRESS_FURTHER";
    static constexpr float kWarningLifetime = 1.0F;

    engine::Ref<Button> expeditionButton;
    std::vector<engine::AssetRef<engine::Template>> uniqueItems;
    engine::Ref<engine::GameObject> expeditionAvailableVisual;
    engine::Ref<engine::GameObject> expeditionLockedVisual;

    static void Describe(engine::Schema<ExpeditionUniqueItemButtonWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IZonesFacade& zonesFacade, ISaveDataService& saveDataService,
                   IFeatureUnlocks& featureUnlocks, IUIManager& uiManager);

    void UpdateView();
    void OnClicked();

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Items given at run time stand in for the scene's templates from now on.
    void ReplaceItems(std::vector<UniqueItemTemplate> items) { givenItems_ = std::move(items); }

private:
    UniqueItemExpeditionTarget Target() const;

    IZonesFacade* zonesFacade_ = nullptr;
    ISaveDataService* saveDataService_ = nullptr;
    IFeatureUnlocks* featureUnlocks_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    std::optional<std::vector<UniqueItemTemplate>> givenItems_;
    engine::ScopedSubscription click_;
};

}  // namespace game
