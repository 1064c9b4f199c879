/*
 * Runs the sale sheet of a paid tier from opening to purchase. Open returns the previous cells to
 * the pool, writes price and text, starts SetupRewards and shows the sheet at once, so reward
 * cells appear one by one as the pool delivers them. Buy sends the tier's product to the store,
 * and OnPurchase either closes the sheet or shows the reason for the failure. The opening_ counter
 * ties each run of SetupRewards to its Open, so a late cell from an earlier opening never lands on
 * the current sheet.
 */
#include "liveops/battlepass/ui/BattlepassPurchaseWidget.h"

#include "assets/pools/IUiPool.h"
#include "config/IConfigsService.h"
#include "config/records/ResourceConfigs.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "liveops/battlepass/IBattlepassService.h"
#include "liveops/battlepass/ui/BattlepassRewardPreviewWidget.h"
#include "liveops/battlepass/ui/BattlepassViews.h"
#include "ui/core/Button.h"
#include "ui/dialogs/InformationalDialog.h"

namespace game {
namespace {

// The product names do not follow the tier names: Elite maps to BattlepassPremium, and any other
// type to BattlepassWendrik. Open and Buy both go through here, so the price shown and the product
// bought stay the same.
StoreProductTypeId ProductOf(BattlepassType type) {
    return type == BattlepassType::Elite ? StoreProductTypeId::BattlepassPremium
                                         : StoreProductTypeId::BattlepassWendrik;
}

// Results without a message of their own share the general one. Success would fall there too, so
// callers handle it first.
const char* FailureKey(PurchaseResult result) {
    switch (result) {
        case PurchaseResult::NotEnoughSoftCurrency:
            return "NOT_ENOUGH_COINS";
        case PurchaseResult::NotEnoughHardCurrency:
            return "NOT_ENOUGH_GEMS";
        case PurchaseResult::NotEnoughKeys:
            return "NOT_ENOUGH_KEYS";
        default:
            return "PURCHASE_FAILED";
    }
}

}  // namespace

void BattlepassPurchaseWidget::Describe(engine::Schema<BattlepassPurchaseWidget>& s) {
    using W = BattlepassPurchaseWidget;
    s.Field("mainHeaderText", &W::mainHeaderText);
    s.Field("seasonText", &W::seasonText);
    s.Field("rewardsHeaderText", &W::rewardsHeaderText);
    s.Field("bigRewardsParent", &W::bigRewardsParent);
    s.Field("smallRewardsParents", &W::smallRewardsParents);
    s.Field("closeButton", &W::closeButton);
    s.Field("closeBackground", &W::closeBackground);
    s.Field("purchaseButton", &W::purchaseButton);
    s.Field("priceText", &W::priceText);
}

void BattlepassPurchaseWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &BattlepassPurchaseWidget::Construct);
}

void BattlepassPurchaseWidget::Construct(IBattlepassService& pass, IConfigsService& configs,
                                         IStoreFacade& store, ILocalizationService& localization,
                                         IUiPool& pool) {
    pass_ = &pass;
    configs_ = &configs;
    store_ = &store;
    localization_ = &localization;
    pool_ = &pool;
}

// Clicks are connected on enabling and dropped in OnDisable, so showing the sheet again does not
// make one tap fire twice.
void BattlepassPurchaseWidget::OnEnable() {
    Widget::OnEnable();
    for (Button* button : {closeButton.Get(), closeBackground.Get()}) {
        if (button != nullptr) {
            clicks_.emplace_back(button->OnClick, [this] { Close(); });
        }
    }
    if (Button* button = purchaseButton.Get()) {
        clicks_.emplace_back(button->OnClick, [this] { Buy(); });
    }
}

void BattlepassPurchaseWidget::OnDisable() {
    clicks_.clear();
    Widget::OnDisable();
}

void BattlepassPurchaseWidget::Open(const BattlepassSeasonConfig& season, BattlepassType type,
                                    std::function<void()> onClose) {
    // Has to come before SetupRewards, which copies the counter that Cleanup advances. It also
    // precedes the change of type_, so a run still waiting for the old tier is already outdated
    // when the type changes.
    Cleanup();
    onClose_ = std::move(onClose);
    type_ = type;
    if (engine::Text* price = priceText.Get()) {
        price->SetText(store_->GetProductPrice(ProductOf(type), 1.0F));
    }
    if (engine::Text* text = seasonText.Get()) {
        const std::string number = std::to_string(pass_->GetCurrentSeasonNumber());
        // A type other than Elite or Premium clears the text, so nothing from an earlier opening
        // remains.
        text->SetText(
            type == BattlepassType::Elite
                ? localization_->GetLocalizedString("BATTLEPASS_ELITE_PURCHASE_INFO", {number})
            : type == BattlepassType::Premium
                ? localization_->GetLocalizedString("BATTLEPASS_PREMIUM_PURCHASE_INFO", {number})
                : std::string());
    }
    const auto& balance = configs_->RemoteGameConfig().challengesBalance;
    // Not awaited: the sheet opens without waiting for its cells.
    SetupRewards(PreviewCellsOf(season, type, pass_->GetCachedToolLevel(),
                                balance.battlepassToolRequiredLevel))
        .Forget();
    gameObject()->SetActive(true);
}

// Advancing the counter makes a suspended SetupRewards stop at its next resumption. Close does not
// call this, so the cells of a closed sheet stay taken until the next Open.
void BattlepassPurchaseWidget::Cleanup() {
    ++opening_;
    for (BattlepassRewardPreviewWidget* cell : cells_) {
        cell->Cleanup();
        pool_->Put(cell);
    }
    cells_.clear();
    for (auto& row : smallRewardsParents) {
        if (engine::Transform* parent = row.Get()) {
            parent->gameObject()->SetActive(false);
        }
    }
}

// The cells are taken by value because the coroutine outlives the Open call that built them.
engine::Task<void> BattlepassPurchaseWidget::SetupRewards(
    std::vector<BattlepassPreviewCell> cells) {
    const engine::LifetimeWatch alive = Watch();
    const int opening = opening_;
    const auto config = configs_->BattlepassPurchaseWidgetConfig();
    int index = 0;
    for (const BattlepassPreviewCell& cell : cells) {
        BattlepassRewardPreviewWidget* widget =
            co_await pool_->TakeBattlepassRewardPreviewWidget<BattlepassRewardPreviewWidget>();
        // While it waited, the widget may have been destroyed or opened again. The watch is tested
        // first, since opening_ and pool_ are members. If only the opening changed, the fresh cell
        // goes back to the pool, as it is not yet in cells_ and Cleanup would not find it.
        if (alive.Expired() || opening != opening_) {
            if (!alive.Expired() && widget != nullptr) {
                pool_->Put(widget);
            }
            co_return;
        }
        if (widget == nullptr || config == nullptr) {
            continue;
        }
        engine::Transform* parent = bigRewardsParent.Get();
        // Crates go to the big parent and do not advance the index, so they leave no gaps in the
        // small rows. If a row held 4 cells, small cells 0 to 3 would go to row 0 and cell 4 to
        // row 1.
        if (!cell.crate) {
            const auto row = static_cast<std::size_t>(index / kPreviewCellsPerRow);
            parent = row < smallRewardsParents.size() ? smallRewardsParents[row].Get() : nullptr;
            ++index;
        }
        // Cleanup hid the small rows, so a row shows only once it receives a cell. A cell without
        // a row keeps its current parent but is still set up and recorded, so that it can be
        // returned.
        if (parent != nullptr) {
            parent->gameObject()->SetActive(true);
            widget->transform()->SetParent(parent, false);
        }
        widget->Setup(cell, IconOf(cell), *config, type_);
        cells_.push_back(widget);
    }
}

// A crate carries its own icon, while a resource is looked up by key; an unknown key gives a
// default address.
SpriteAddress BattlepassPurchaseWidget::IconOf(const BattlepassPreviewCell& cell) const {
    if (cell.crate) {
        return cell.crateIcon;
    }
    const auto resource = configs_->GetResourceBaseConfig(cell.resourceKey);
    return resource != nullptr ? resource->Icon() : SpriteAddress();
}

// The store may answer after the sheet is destroyed, hence the watch. The product is fixed when
// Purchase is called.
void BattlepassPurchaseWidget::Buy() {
    const engine::LifetimeWatch alive = Watch();
    store_->Purchase(ProductOf(type_), [this, alive](PurchaseResult result) {
        if (!alive.Expired()) {
            OnPurchase(result);
        }
    });
}

// A failure leaves the sheet open for another try and puts the message at the purchase button.
void BattlepassPurchaseWidget::OnPurchase(PurchaseResult result) {
    if (result == PurchaseResult::Success) {
        Close();
        return;
    }
    IUIManager* ui = GetUIManager();
    auto* info = ui != nullptr ? ui->GetDialog<InformationalDialog>() : nullptr;
    if (info != nullptr && purchaseButton.Get() != nullptr) {
        info->ShowLocalized(purchaseButton->transform()->Position(), FailureKey(result), 1.0F);
    }
}

// The sheet is hidden before the callback runs, so the owner already sees it inactive. The
// callback stays stored until the next Open replaces it.
void BattlepassPurchaseWidget::Close() {
    gameObject()->SetActive(false);
    if (onClose_) {
        onClose_();
    }
}

}  // namespace game
