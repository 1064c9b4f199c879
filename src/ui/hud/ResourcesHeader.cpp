/*
 * Keeps the HUD's counters in step with the resource stock. Construct has to supply the services
 * before Init, which subscribes to stock changes and then feeds the collected keys through
 * UpdateCounter, the same path that later changes and ShowResource take. UpdateCounter sends coins
 * and gems to their fixed widgets and other resources to a short row of pooled counters, held
 * newest first in resourceInfoWidgets_. That list is the one source for lookup, eviction and
 * on-screen order.
 */
#include "ui/hud/ResourcesHeader.h"

#include <algorithm>

#include "assets/pools/GameObjectPool.h"
#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/ResourceConfigs.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/items/IResourceStock.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/Constants.h"
#include "ui/hud/CollectedResourceInfoWidget.h"

namespace game {

void ResourcesHeader::Describe(engine::Schema<ResourcesHeader>& s) {
    s.Field("resourceInfoWidget", &ResourcesHeader::resourceInfoWidget);
    s.Field("defaultResourceTransform", &ResourcesHeader::defaultResourceTransform);
    s.Field("collectedCurrencyPool", &ResourcesHeader::collectedCurrencyPool);
    s.Field("ignoreResources", &ResourcesHeader::ignoreResources);
    s.Field("softCurrencyWidget", &ResourcesHeader::softCurrencyWidget);
    s.Field("hardCurrencyWidget", &ResourcesHeader::hardCurrencyWidget);
    s.Field("prependResourceDuration", &ResourcesHeader::prependResourceDuration);
}

void ResourcesHeader::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ResourcesHeader::Construct);
}

void ResourcesHeader::Construct(ISceneService& sceneService, IConfigsService& configsService,
                                IResourceStock& stock) {
    sceneService_ = &sceneService;
    configsService_ = &configsService;
    stock_ = &stock;
}

void ResourcesHeader::Init() {
    // The configs service is not checked here; without it UpdateCounter finds no config and shows
    // nothing.
    if (sceneService_ == nullptr || stock_ == nullptr) {
        engine::log::Error("[ResourcesHeader] " + Name() + " was not injected; it shows nothing");
        return;
    }
    sceneChange_ = engine::ScopedSubscription(sceneService_->OnSceneChangeStarted(),
                                              [this] { Unsubscribe(); });
    changed_ = engine::ScopedSubscription(
        stock_->OnResourceChanged(), [this](const std::string& key) { UpdateCounter(key, false); });
    // The currency widgets get their keys before the stock is walked, so ShowCurrency finds them
    // bound and only has to activate them.
    if (CollectedResourceInfoWidget* coins = SoftCurrencyWidget()) {
        coins->Init(std::string(Constants::SOFT_CURRENCY_KEY), false);
    }
    if (CollectedResourceInfoWidget* gems = HardCurrencyWidget()) {
        gems->Init(std::string(Constants::HARD_CURRENCY_KEY), false);
    }
    // The initial pass fills the row without evicting. With collected resources a, b and c, a is
    // added, b goes in front of it, and c is skipped because the row already holds two, leaving b,
    // a.
    for (const std::string& key : stock_->CollectedKeys()) {
        UpdateCounter(key, true);
    }
}

void ResourcesHeader::ShowResource(const std::string& key) {
    UpdateCounter(key, false);
}

void ResourcesHeader::RefreshCurrencies() {
    if (CollectedResourceInfoWidget* gems = HardCurrencyWidget()) {
        gems->ForceUpdateResourceAmount();
    }
    if (CollectedResourceInfoWidget* coins = SoftCurrencyWidget()) {
        coins->ForceUpdateResourceAmount();
    }
}

// Searches the row only, not the fixed currency widgets. A counter that Prepend has pushed out is
// no longer found, even while its disappear animation plays.
CollectedResourceInfoWidget* ResourcesHeader::FindWidget(const std::string& key) const {
    const auto found = std::find_if(
        resourceInfoWidgets_.begin(), resourceInfoWidgets_.end(),
        [&key](const CollectedResourceInfoWidget* counter) { return counter->Key() == key; });
    return found != resourceInfoWidgets_.end() ? *found : nullptr;
}

CollectedResourceInfoWidget* ResourcesHeader::SoftCurrencyWidget() const {
    return softCurrencyWidget.Get();
}

CollectedResourceInfoWidget* ResourcesHeader::HardCurrencyWidget() const {
    return hardCurrencyWidget.Get();
}

engine::RectTransform* ResourcesHeader::DefaultResourceTransform() const {
    return defaultResourceTransform.Get();
}

engine::CanvasGroup* ResourcesHeader::ResourceInfoWidget() const {
    return resourceInfoWidget.Get();
}

bool ResourcesHeader::IsIgnored(const std::string& key) const {
    return std::find(ignoreResources.begin(), ignoreResources.end(), key) != ignoreResources.end();
}

// A key that already has a counter keeps its place: nothing is added and it does not move to the
// front. The initial flag matters only when the row is full, where true skips the key and false
// lets it push out the oldest counter.
void ResourcesHeader::UpdateCounter(const std::string& key, bool initial) {
    const auto database = configsService_ != nullptr ? configsService_->Database() : nullptr;
    const ResourceBaseConfig* config =
        database != nullptr ? database->FindResourceConfig(key) : nullptr;
    // The cast also fails on null, so this one test drops unknown keys, a missing database and
    // configs of any kind other than ResourceConfig.
    if (dynamic_cast<const ResourceConfig*>(config) == nullptr || IsIgnored(key)) {
        return;
    }
    // If the widget of a currency is not set, the pointer stays null and the currency is handled
    // like an ordinary resource, with a pooled counter in the row.
    CollectedResourceInfoWidget* currency =
        key == Constants::HARD_CURRENCY_KEY
            ? HardCurrencyWidget()
            : (key == Constants::SOFT_CURRENCY_KEY ? SoftCurrencyWidget() : nullptr);
    if (currency != nullptr) {
        ShowCurrency(*currency, key);
        return;
    }
    const bool full = static_cast<int>(resourceInfoWidgets_.size()) == MAX_SHOWN_RESOURCES;
    if ((!initial || !full) && FindWidget(key) == nullptr) {
        GameObjectPool* pool = collectedCurrencyPool.Get();
        CollectedResourceInfoWidget* counter =
            pool != nullptr ? pool->Take<CollectedResourceInfoWidget>() : nullptr;
        if (counter == nullptr) {
            engine::log::Error("[ResourcesHeader] " + Name() + " has no counter to show \"" + key +
                               "\"");
            return;
        }
        // The counter is bound to its key before it joins the row, since FindWidget compares the
        // keys of the counters there.
        counter->Init(key, true);
        Prepend(*counter);
    }
    Reorder();
}

// A counter that is already active is left alone. A hidden one is activated first and initialised
// only if it has no key yet, so a binding made by Init is kept.
void ResourcesHeader::ShowCurrency(CollectedResourceInfoWidget& counter, const std::string& key) {
    if (counter.gameObject()->ActiveSelf()) {
        return;
    }
    counter.gameObject()->SetActive(true);
    if (counter.Key().empty()) {
        counter.Init(key, true);
    }
}

// Adding c to the row b, a gives c, b, a for a moment; a is then removed and fades from view. It
// leaves the list before its animation starts, so Reorder no longer places it.
void ResourcesHeader::Prepend(CollectedResourceInfoWidget& counter) {
    resourceInfoWidgets_.insert(resourceInfoWidgets_.begin(), &counter);
    if (static_cast<int>(resourceInfoWidgets_.size()) > MAX_SHOWN_RESOURCES) {
        CollectedResourceInfoWidget* oldest = resourceInfoWidgets_.back();
        resourceInfoWidgets_.pop_back();
        oldest->PlayDisappearAnimation(prependResourceDuration);
    }
}

// Makes the sibling index equal to the position in the list, so the newest counter gets index 0.
void ResourcesHeader::Reorder() {
    for (std::size_t i = 0; i < resourceInfoWidgets_.size(); ++i) {
        resourceInfoWidgets_[i]->transform()->SetSiblingIndex(static_cast<int>(i));
    }
}

// Ends the updates from the stock but leaves the row as it is; a direct ShowResource call still
// works.
void ResourcesHeader::Unsubscribe() {
    changed_.Reset();
    sceneChange_.Reset();
}

}  // namespace game
