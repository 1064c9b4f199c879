/*
 * Declares the sheet that sells one paid tier. A caller gives Open the season, the tier and a
 * callback for closing; the widget then fills itself from the pool and deals with the store on its
 * own. Cells are borrowed from that pool, and clicks are held only while the widget is enabled.
 */
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "config/records/BattlepassConfig.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/shop/PurchaseResult.h"
#include "ui/core/Widget.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class BattlepassRewardPreviewWidget;
class Button;
class IBattlepassService;
class IConfigsService;
class ILocalizationService;
class IStoreFacade;
class IUiPool;
struct BattlepassPreviewCell;

// The sale sheet of a paid tier: the season's text, every reward of the tier merged by kind,
// and the price; the store buys it, and a validated purchase closes the sheet.
class BattlepassPurchaseWidget final : public Widget {
public:
    engine::Ref<engine::Text> mainHeaderText;
    engine::Ref<engine::Text> seasonText;
    engine::Ref<engine::Text> rewardsHeaderText;
    // Parent for crate cells; Cleanup does not hide it.
    engine::Ref<engine::Transform> bigRewardsParent;
    // Rows for the other rewards, filled in order. Cells beyond the last row get no parent from
    // here.
    std::vector<engine::Ref<engine::Transform>> smallRewardsParents;
    engine::Ref<Button> closeButton;
    // A second way to close, connected to the same handler as closeButton.
    engine::Ref<Button> closeBackground;
    engine::Ref<Button> purchaseButton;
    engine::Ref<engine::Text> priceText;

    static void Describe(engine::Schema<BattlepassPurchaseWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IBattlepassService& pass, IConfigsService& configs, IStoreFacade& store,
                   ILocalizationService& localization, IUiPool& pool);

    // Needs Construct first, as it uses the services without checking them. Calling it on an open
    // sheet replaces the contents and the callback, and the old callback is not run.
    void Open(const BattlepassSeasonConfig& season, BattlepassType type,
              std::function<void()> onClose);
    void Close();
    // Takes the store's answer; only Success closes the sheet.
    void OnPurchase(PurchaseResult result);
    BattlepassType Type() const { return type_; }
    // The list can still be growing after Open returns, because cells arrive one at a time.
    const std::vector<BattlepassRewardPreviewWidget*>& Cells() const { return cells_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Cleanup();
    void Buy();
    SpriteAddress IconOf(const BattlepassPreviewCell& cell) const;
    engine::Task<void> SetupRewards(std::vector<BattlepassPreviewCell> cells);

    IBattlepassService* pass_ = nullptr;
    IConfigsService* configs_ = nullptr;
    IStoreFacade* store_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    IUiPool* pool_ = nullptr;
    // Set by Open and read again by Buy and by each arriving cell.
    BattlepassType type_ = BattlepassType::Premium;
    std::function<void()> onClose_;
    // Borrowed from pool_ and not owned; Cleanup returns them.
    std::vector<BattlepassRewardPreviewWidget*> cells_;
    // Number of the current opening. A SetupRewards run that finds another value after a wait
    // gives up.
    int opening_ = 0;
    std::vector<engine::ScopedSubscription> clicks_;
};

}  // namespace game
