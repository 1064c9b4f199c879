/*
 * Declares the face from which an upgrade is started, together with the state that lets it redraw
 * itself without being given the upgrade again. Construct supplies the services and must run
 * before Setup, which stores the costs and indices and fetches the cells. Refresh may be called at
 * any time and does nothing until a Setup has completed. The click handlers act on what the latest
 * Refresh stored.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "config/records/ResourcePack.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/expeditions/SpecificExpedition.h"
#include "ui/core/Widget.h"

namespace game {

class Button;
class IConfigsService;
class IInventory;
class ILocalizationService;
class IPaidSkipDialogs;
class IScavengersFacade;
class ISceneService;
class IUiPool;
class IZonesFacade;
class ItemRequirementWidget;
struct ScavengerUpgrade;

// An upgrade row's start face: costs, duration, experience and the one button that fits: the
// upgrade when every cost is held, else the way to the first missing one.
class ScavengersStartUpgradeWidget final : public Widget {
public:
    static constexpr float INFO_LIFETIME = 1.0F;

    engine::Ref<engine::RectTransform> requirementsHolder;
    engine::Ref<engine::Text> experienceAmountText;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Text> upgradeDurationText;
    engine::Ref<Button> getMissingResourceButton;
    engine::Ref<Button> upgradeButton;
    engine::Ref<Button> goToExpeditionButton;
    engine::Ref<engine::GameObject> expeditionAvailableImage;
    engine::Ref<engine::GameObject> expeditionUnavailableImage;
    std::vector<engine::Ref<engine::GameObject>> lockedVisuals;

    // Raised after the upgrades service has been asked to start the upgrade. It carries no
    // indices, so a listener has to know which row it belongs to.
    engine::Event<> OnUpgradeStarted;

    static void Describe(engine::Schema<ScavengersStartUpgradeWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUiPool& uiPool, IScavengersFacade& scavengers, IZonesFacade& zones,
                   ISceneService& scenes, IInventory& inventory, ILocalizationService& localization,
                   IConfigsService& configs, IPaidSkipDialogs& paidDialogs);

    engine::Task<void> Setup(const ScavengerUpgrade& upgrade, int levelIndex, int upgradeIndex);
    void Refresh();
    // Fills up one cell at a time while Setup is awaiting, and is emptied by the next Setup. Await
    // Setup before relying on the full list, and do not keep the cells beyond it.
    const std::vector<engine::Ref<ItemRequirementWidget>>& RequirementWidgets() const {
        return requirementWidgets_;
    }

    void StartUpgrade();
    void GoToExpedition();
    void GetMissingResource();

protected:
    void OnDestroy() override;

private:
    void ShowInfo(const engine::Ref<Button>& at, const std::string& key);
    void ReturnCells();

    IUiPool* uiPool_ = nullptr;
    IScavengersFacade* scavengers_ = nullptr;
    IZonesFacade* zones_ = nullptr;
    IInventory* inventory_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    IConfigsService* configs_ = nullptr;
    IPaidSkipDialogs* paidDialogs_ = nullptr;
    // A copy of the upgrade's costs, needed because Refresh compares them with the inventory long
    // after Setup.
    std::vector<ResourcePack> requirements_;
    std::vector<engine::Ref<ItemRequirementWidget>> requirementWidgets_;
    int levelIndex_ = 0;
    int upgradeIndex_ = 0;
    // True only once the cells are in place; false again from the start of the next Setup.
    bool isSet_ = false;
    // Grows at each setup, so a take that finishes late knows it is stale.
    std::shared_ptr<int> generation_ = std::make_shared<int>(0);
    // Set only while a missing cost can be found on an expedition. Refresh never leaves both this
    // and the missing resource below filled.
    std::optional<SpecificExpedition> missingItemExpedition_;
    std::optional<ResourcePack> missingResource_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
