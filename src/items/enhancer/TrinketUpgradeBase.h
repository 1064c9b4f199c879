#pragma once

#include <optional>
#include <vector>

#include "config/records/TrinketConfig.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "items/trinkets/ResourcePrice.h"
#include "items/trinkets/TrinketBonus.h"
#include "items/trinkets/TrinketUpgradeResults.h"
#include "ui/core/Widget.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

class Button;
class EnhancerDialog;
class ILocalizationService;
class ITrinketsServices;
class IUiPool;
class TrinketBonusWidget;
class TrinketsAnimations;
class TrinketsCPWidget;
class TrinketsCostWidget;
class TrinketsGetMoreWidget;

// The lower half of an enhancer page: the name, the bonus rows, the combat-power gain, the
// price with the player's holdings and the enhance button; a refused upgrade opens the
// get-more panel. Cost cells and bonus rows come from the UI pool and go back on every
// set-up; a new set-up drops what an earlier one is still filling.
class TrinketUpgradeBase : public Widget {
public:
    engine::Ref<engine::Text> headerText;  // set in the layout
    engine::Ref<engine::GameObject> maxLevelText;
    engine::Ref<Button> enhanceButton;
    engine::Ref<engine::GameObject> costsHeader;
    engine::Ref<engine::GameObject> upgradeHolder;
    engine::Ref<engine::Transform> bonusHolder;
    engine::Ref<engine::Transform> costsHolder;
    engine::Ref<TrinketsCPWidget> trinketsCPWidget;
    engine::Ref<TrinketsGetMoreWidget> getMoreWidget;
    engine::Ref<TrinketsAnimations> animations;

    static void Describe(engine::Schema<TrinketUpgradeBase>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUiPool& uiPool, ITrinketsServices& trinkets,
                   ILocalizationService& localization);

    virtual void Setup(TrinketType type) = 0;
    void Close();

    TrinketType Type() const { return type_; }
    const std::vector<TrinketsCostWidget*>& CostWidgets() const { return costWidgets_; }
    const std::vector<TrinketBonusWidget*>& BonusWidgets() const { return bonusWidgets_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The steps every kind shares, for the kinds' own Setup.
    void CommonSetup(TrinketType type);

    virtual bool TryUpgrade(TrinketType type, std::unique_ptr<ITrinketUpgradeResult>& result) = 0;
    virtual std::vector<TrinketBonus> GetTrinketBonus(TrinketType type) = 0;
    virtual std::optional<trinkets::ResourcePrice> GetUpgradePrice(TrinketType type) = 0;
    virtual bool IsMaxLevel() = 0;

    ITrinketsServices* Trinkets() const { return trinkets_; }
    EnhancerDialog* Owner();

private:
    void CleanUp();
    void ApplyMaxState(bool isMax);
    engine::Task<void> FillCosts(std::uint64_t fill);
    engine::Task<void> FillBonuses(std::uint64_t fill);
    void OnEnhance();

    TrinketType type_ = TrinketType::Compass;
    std::vector<TrinketBonusWidget*> bonusWidgets_;
    std::vector<TrinketsCostWidget*> costWidgets_;
    // Counts set-ups, so a fill still waiting for the pool knows it is stale.
    std::uint64_t fill_ = 0;
    IUiPool* uiPool_ = nullptr;
    ITrinketsServices* trinkets_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    engine::ScopedSubscription enhanceTap_;
};

}  // namespace game
