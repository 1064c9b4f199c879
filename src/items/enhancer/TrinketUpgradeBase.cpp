/*
 * Holds the flow shared by the upgrade panels. A kind's Setup calls CommonSetup, which returns the
 * old widgets to the pool, stores the type and starts two coroutines that fill costs and bonuses
 * from the kind's virtual queries. The coroutines work on the same lists as CleanUp, and fill_
 * tells them whether they still own the panel after a wait. The enhance button runs TryUpgrade and
 * then either reports the success to the dialog or opens the get-more panel.
 */
#include "items/enhancer/TrinketUpgradeBase.h"

#include <cmath>

#include "assets/pools/IUiPool.h"
#include "config/records/ResourceConfigs.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/utils/EnumInfo.h"
#include "items/enhancer/EnhancerDialog.h"
#include "items/enhancer/TrinketBonusWidget.h"
#include "items/enhancer/TrinketsAnimations.h"
#include "items/enhancer/TrinketsCostWidget.h"
#include "items/enhancer/TrinketsGetMoreWidget.h"
#include "ui/core/Button.h"

namespace game {
namespace {

std::string UpperCase(std::string text) {
    for (char& c : text) {
        // The cast to unsigned char is needed because toupper is undefined for negative values
        // other than EOF, and a signed char is negative for bytes above 127.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

// Under the holder with its local placement reset.
void PlaceUnder(engine::Component& widget, engine::Transform* holder) {
    engine::Transform& placed = *widget.transform();
    if (holder != nullptr) {
        placed.SetParent(holder, false);
    }
    // A pooled widget can still carry the placement from its last use, so position, scale and
    // rotation are all written, even when there is no holder to move it to.
    placed.SetLocalPosition({});
    placed.SetLocalScale({1.0f, 1.0f, 1.0f});
    placed.SetLocalEulerAngles({});
}

}  // namespace

void TrinketUpgradeBase::Describe(engine::Schema<TrinketUpgradeBase>& s) {
    s.Field("headerText", &TrinketUpgradeBase::headerText);
    s.Field("maxLevelText", &TrinketUpgradeBase::maxLevelText);
    s.Field("enhanceButton", &TrinketUpgradeBase::enhanceButton);
    s.Field("costsHeader", &TrinketUpgradeBase::costsHeader);
    s.Field("upgradeHolder", &TrinketUpgradeBase::upgradeHolder);
    s.Field("bonusHolder", &TrinketUpgradeBase::bonusHolder);
    s.Field("costsHolder", &TrinketUpgradeBase::costsHolder);
    s.Field("trinketsCPWidget", &TrinketUpgradeBase::trinketsCPWidget);
    s.Field("getMoreWidget", &TrinketUpgradeBase::getMoreWidget);
    s.Field("animations", &TrinketUpgradeBase::animations);
}

void TrinketUpgradeBase::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &TrinketUpgradeBase::Construct);
}

void TrinketUpgradeBase::Construct(IUiPool& uiPool, ITrinketsServices& trinkets,
                                   ILocalizationService& localization) {
    uiPool_ = &uiPool;
    trinkets_ = &trinkets;
    localization_ = &localization;
}

void TrinketUpgradeBase::OnEnable() {
    if (Button* enhance = enhanceButton.Get()) {
        // The subscription lasts only while the panel is enabled. OnDisable resets it, so enabling
        // the panel again leaves one handler and a tap starts one upgrade.
        enhanceTap_ = engine::ScopedSubscription(enhance->OnClick, [this] { OnEnhance(); });
    }
}

void TrinketUpgradeBase::OnDisable() {
    enhanceTap_.Reset();
}

EnhancerDialog* TrinketUpgradeBase::Owner() {
    return dynamic_cast<EnhancerDialog*>(OwnerDialog());
}

void TrinketUpgradeBase::CleanUp() {
    // Makes fills that still wait for the pool stale. The widget they are waiting for is not in
    // the lists emptied below, so they have to return it themselves.
    ++fill_;
    for (TrinketsCostWidget* cell : costWidgets_) {
        uiPool_->PutComponent(cell);
    }
    for (TrinketBonusWidget* row : bonusWidgets_) {
        uiPool_->PutComponent(row);
    }
    costWidgets_.clear();
    bonusWidgets_.clear();
}

void TrinketUpgradeBase::CommonSetup(TrinketType type) {
    // Without a pool the panel is left as it was; the test also covers the unchecked uses of
    // uiPool_ in CleanUp and in the fills.
    if (uiPool_ == nullptr) {
        return;
    }
    CleanUp();
    // Has to be set before the fills start and before IsMaxLevel is asked, since they read the
    // stored type instead of taking one.
    type_ = type;
    if (engine::Text* header = headerText.Get(); header != nullptr && localization_ != nullptr) {
        header->SetText(localization_->GetLocalizedString(UpperCase(EnumText(type))));
    }
    // Each fill gets the new number by value. If one started with 4 is waiting when another set-up
    // raises fill_ to 5, it finds 4 != 5 on waking and gives its widget back. Neither fill is
    // awaited, so the panel can be shown before its cells arrive.
    FillCosts(fill_).Forget();
    FillBonuses(fill_).Forget();
    ApplyMaxState(IsMaxLevel());
    gameObject()->SetActive(true);
}

engine::Task<void> TrinketUpgradeBase::FillCosts(std::uint64_t fill) {
    // Held in the coroutine itself, because the loop goes over the packs across several waits. At
    // the maximum level no cell is requested.
    const std::optional<trinkets::ResourcePrice> price = GetUpgradePrice(type_);
    if (!price.has_value() || IsMaxLevel()) {
        co_return;
    }
    for (const ResourcePack& pack : price->resourcePacks) {
        if (pack.amount <= 0) {
            continue;
        }
        const ResourceBaseConfig* config = pack.resource.Get();
        if (config == nullptr) {
            engine::log::Error("[TrinketUpgradeBase] A price pack of " + EnumText(type_) +
                               " names no resource; no cost cell for it");
            continue;
        }
        TrinketsCostWidget* cell = co_await uiPool_->TakeTrinketCostWidget();
        // Tested after each wait and before the cell joins the list; a stale cell added there
        // would mix the old price into the new one.
        if (fill != fill_) {
            // A newer set-up owns the panel now.
            if (cell != nullptr) {
                uiPool_->PutComponent(cell);
            }
            co_return;
        }
        if (cell == nullptr) {
            continue;
        }
        costWidgets_.push_back(cell);
        PlaceUnder(*cell, costsHolder.Get());
        cell->Setup(*config, pack.amount);
    }
    // Reached only by a fill that ran to its end, so a dropped one starts no animation, and the
    // cells move as one group.
    if (TrinketsAnimations* played = animations.Get()) {
        played->AnimateCostsWidgets(costWidgets_);
    }
}

engine::Task<void> TrinketUpgradeBase::FillBonuses(std::uint64_t fill) {
    // A local vector, so the reference to the current bonus stays valid while the loop waits for a
    // row.
    const std::vector<TrinketBonus> bonuses = GetTrinketBonus(type_);
    for (const TrinketBonus& bonus : bonuses) {
        TrinketBonusWidget* row = co_await uiPool_->TakeTrinketBonusWidget();
        if (fill != fill_) {
            if (row != nullptr) {
                uiPool_->PutComponent(row);
            }
            co_return;
        }
        if (row == nullptr) {
            continue;
        }
        bonusWidgets_.push_back(row);
        PlaceUnder(*row, bonusHolder.Get());
        row->gameObject()->SetActive(true);
        row->Setup(bonus, IsMaxLevel());
    }
}

void TrinketUpgradeBase::ApplyMaxState(bool isMax) {
    if (engine::GameObject* text = maxLevelText.Get()) {
        text->SetActive(isMax);
    }
    if (Button* enhance = enhanceButton.Get()) {
        enhance->gameObject()->SetActive(!isMax);
    }
    if (engine::GameObject* header = costsHeader.Get()) {
        header->SetActive(!isMax);
    }
    if (isMax) {
        for (TrinketsCostWidget* cell : costWidgets_) {
            uiPool_->PutComponent(cell);
        }
        // Returning the cells and clearing the list belong together; otherwise the next CleanUp
        // would put the same cells back a second time.
        costWidgets_.clear();
    }
}

void TrinketUpgradeBase::OnEnhance() {
    std::unique_ptr<ITrinketUpgradeResult> result;
    if (TryUpgrade(type_, result)) {
        if (EnhancerDialog* dialog = Owner(); dialog != nullptr && result != nullptr) {
            // The dialog may set this panel up again before the call returns, so the code after it
            // has to read costWidgets_ afresh and not keep cells from before.
            dialog->OnUpgrade(type_, *result);
        }
        if (TrinketsAnimations* played = animations.Get()) {
            played->AnimateCostsWidgets(costWidgets_);
        }
        return;
    }
    TrinketsGetMoreWidget* getMore = getMoreWidget.Get();
    // A refusal that names no resource has nothing to offer in the get-more panel and leaves it
    // closed.
    if (getMore != nullptr && result != nullptr && !result->ResourceKey().empty()) {
        // Rounds to a whole amount instead of cutting off: 12.7 gives 13. In the default rounding
        // mode halves go to the even number, so 2.5 gives 2.
        getMore->Open(result->ResourceKey(), static_cast<int>(std::nearbyint(result->Amount())));
    }
}

void TrinketUpgradeBase::Close() {
    gameObject()->SetActive(false);
}

}  // namespace game
