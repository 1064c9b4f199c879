/*
 * Builds a row of pooled offer packs and rebuilds it whenever the set on sale may have changed.
 * Enabling, a successful purchase and the weekly reset all lead to Setup, which returns the old
 * packs to the pool and then adds the displayable offers one at a time, in table order. Taking a
 * pack suspends the coroutine, so rebuilds can overlap and the group can vanish in between; build_
 * and the lifetime watches deal with these two cases. ConstructGroup has to run before any of
 * this, since it supplies the services and initialises the pagination.
 */
#include "shop/ui/WeeklyOfferGroup.h"

#include <string>

#include "assets/pools/IUiPool.h"
#include "config/IConfigsService.h"
#include "config/records/OfferConfig.h"
#include "config/records/StoreProductConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/shop/IStoreResetService.h"
#include "foundation/utils/EnumInfo.h"
#include "foundation/utils/TimeHelper.h"
#include "shop/offers/IOfferInfoService.h"
#include "shop/offers/IOfferServices.h"
#include "shop/ui/WeeklyOfferPack.h"
#include "shop/ui/pagination/HorizontalPagination.h"

namespace game {
namespace {

constexpr int kWeekDays = 7;

}  // namespace

void WeeklyOfferGroup::Describe(engine::Schema<WeeklyOfferGroup>& s) {
    s.Base<ShopDialogGroupWidget>();
    s.Field("refreshTimerText", &WeeklyOfferGroup::refreshTimerText);
    s.Field("pagination", &WeeklyOfferGroup::pagination);
    s.Field("noMoreOffersObject", &WeeklyOfferGroup::noMoreOffersObject);
}

void WeeklyOfferGroup::InjectFrom(engine::IInstantiator& instantiator) {
    ShopDialogGroupWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &WeeklyOfferGroup::ConstructGroup);
}

void WeeklyOfferGroup::ConstructGroup(IConfigsService& configsService, IStoreFacade& storeFacade,
                                      ITimeService& timeService,
                                      ILocalizationService& localizationService,
                                      IOfferFacade& offerFacade, IOfferServices& offerServices,
                                      IUiPool& uiPool) {
    configs_ = &configsService;
    store_ = &storeFacade;
    time_ = &timeService;
    localization_ = &localizationService;
    offers_ = &offerFacade;
    offerServices_ = &offerServices;
    uiPool_ = &uiPool;
    if (HorizontalPagination* pager = pagination.Get()) {
        pager->Init();
    }
}

void WeeklyOfferGroup::OnEnable() {
    ShopDialogGroupWidget::OnEnable();
    // An enabling before injection has no store to listen to and no services to build from, so
    // only the base part runs.
    if (store_ == nullptr) {
        return;
    }
    weeklyReset_ = engine::ScopedSubscription(store_->Reset().OnWeeklyReset(),
                                              [this] { ResetWeeklyOffers(); });
    EnableRoutine().Forget();
}

// Dropping the subscription keeps a reset from rebuilding a disabled group; the next enabling
// builds the row anew anyway.
void WeeklyOfferGroup::OnDisable() {
    weeklyReset_.Reset();
    ShopDialogGroupWidget::OnDisable();
}

engine::Task<void> WeeklyOfferGroup::EnableRoutine() {
    const engine::LifetimeWatch alive = Watch();
    co_await Setup();
    // The group may have been destroyed while Setup waited, so the watch is asked before any
    // member is read.
    if (alive.Expired()) {
        co_return;
    }
    if (HorizontalPagination* pager = pagination.Get()) {
        pager->GoToFirst();
    }
}

// Gives every recorded pack back to the pool. The map must be cleared as well, or the next rebuild
// would return the same packs twice.
void WeeklyOfferGroup::Cleanup() {
    for (const auto& [product, pack] : offerPacks_) {
        if (uiPool_ != nullptr) {
            uiPool_->Put(pack);
        }
    }
    offerPacks_.clear();
}

engine::Task<void> WeeklyOfferGroup::Setup() {
    const engine::LifetimeWatch alive = Watch();
    // Example: build 1 waits for a pack when a purchase starts build 2. Once build 1 resumes it
    // holds 1 while build_ is 2, so it hands its pack back and stops, leaving the row to build 2.
    const int build = ++build_;
    Cleanup();
    // One offer at a time: awaiting each before the next keeps the pages in table order, however
    // long a view takes to arrive.
    for (OfferTypeId type : kPackOrder) {
        const bool current = co_await AddOffer(type, build);
        if (alive.Expired() || !current) {
            co_return;
        }
    }
    if (engine::GameObject* panel = noMoreOffersObject.Get()) {
        // Decided only after the whole table has been tried, because an empty map halfway through
        // says nothing about the offers still to come.
        panel->SetActive(offerPacks_.empty());
    }
    if (HorizontalPagination* pager = pagination.Get()) {
        pager->UpdateNavigation(true);
    }
}

// True means carry on with the next type, even if this one was left out. An offer that is not
// displayable or is badly configured therefore costs its own page and not the rest of the row.
engine::Task<bool> WeeklyOfferGroup::AddOffer(OfferTypeId type, int build) {
    if (offers_ == nullptr || !offers_->CanBeDisplayed(type)) {
        co_return true;
    }
    const ConfigPtr<OfferConfig> config = configs_->GetOfferConfigByType(type);
    const auto product = offerServices_->Info().GetStoreProductConfig(type);
    if (!config || !product) {
        engine::log::Error("[WeeklyOfferGroup] No offer or product configuration for " +
                           EnumText(type) + "; the pack is left out");
        co_return true;
    }
    const std::string& view = config->weeklyOfferSetup.viewPrefab;
    HorizontalPagination* pager = pagination.Get();
    if (view.empty() || pager == nullptr) {
        engine::log::Error("[WeeklyOfferGroup] Weekly offer " + EnumText(type) +
                           " has no view template; the pack is left out");
        co_return true;
    }
    engine::Transform& parent = pager->PageParent();
    const engine::LifetimeWatch alive = Watch();
    WeeklyOfferPack* pack = co_await uiPool_->TakeWidget<WeeklyOfferPack>(view, parent);
    // This comes before the build check, since build_ and uiPool_ belong to the group and are gone
    // with it.
    if (alive.Expired()) {
        co_return false;
    }
    if (pack == nullptr) {
        engine::log::Error("[WeeklyOfferGroup] The view " + view + " of " + EnumText(type) +
                           " gave no weekly pack");
        co_return true;
    }
    if (build != build_) {
        // The pack is not in offerPacks_ yet, so no Cleanup would ever return it; it has to go
        // back here.
        uiPool_->Put(pack);
        co_return false;
    }
    // A pack back from the pool keeps its old place in the row: pages follow the table.
    pack->transform()->SetAsLastSibling();
    pack->gameObject()->SetActive(true);
    pack->Setup(*config, product, [this](PurchaseResult result) { OnPurchase(result); });
    // Recording the pack is what lets Cleanup return it and what keeps the empty panel hidden.
    offerPacks_[product->type] = pack;
    co_return true;
}

// A sold pack may have reached its limit, so the row is rebuilt, but the player stays at the
// current page; a weekly reset goes to the first one instead.
void WeeklyOfferGroup::OnPurchase(PurchaseResult result) {
    if (result != PurchaseResult::Success) {
        return;
    }
    Setup().Forget();
    if (HorizontalPagination* pager = pagination.Get()) {
        pager->GoToCurrent();
    }
}

void WeeklyOfferGroup::ResetWeeklyOffers() {
    Setup().Forget();
    if (HorizontalPagination* pager = pagination.Get()) {
        pager->GoToFirst();
    }
}

void WeeklyOfferGroup::UpdateTimerText() {
    engine::Text* text = refreshTimerText.Get();
    if (text == nullptr || time_ == nullptr || localization_ == nullptr) {
        return;
    }
    // The remaining time is turned into localized text first and then placed into the localized
    // sentence.
    text->SetText(localization_->GetLocalizedString(
        "RESETS_IN",
        {Extensions::ToFormattedString(time_->GetTimeUntilResetV2(kWeekDays), *localization_)}));
}

void WeeklyOfferGroup::Process() {
    ShopDialogGroupWidget::Process();
    UpdateTimerText();
}

}  // namespace game
