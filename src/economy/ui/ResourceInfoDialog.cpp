/*
 * Describes one resource and lists the breakable world objects that drop it. Both Setup overloads
 * lead to Show, which looks up the configuration, fills the icon and texts, marks the resource as
 * seen, opens the dialog and then calls ListSources. That step filters the destructibles available
 * at the current tool level, resizes the holder and fills pooled cells. Its result is remembered
 * by resource key and tool level, so reopening the same resource reuses the cells already set up.
 * Construct has to run before either Setup, as the services are used unchecked.
 */
#include "economy/ui/ResourceInfoDialog.h"

#include <algorithm>

#include "assets/pools/GameObjectPool.h"
#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/scenefile/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/hub/IBreakableObjectCell.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/items/IInventory.h"
#include "items/ui/InventoryGridSlot.h"
#include "persistence/records/Resource.h"
#include "ui/core/Button.h"
#include "ui/hud/ResourceInfoWidget.h"
#include "world/destructibles/DroppedResourceNames.h"
#include "world/services/IWorldObjectsService.h"

namespace game {

namespace {

// The resource a drop entry of a template names: its address in the database, or the key.
bool NamesResource(const std::string& text, const std::string& key,
                   const DatabaseConfig& database) {
    // The plain key is tried first. Otherwise, for key "wood", an entry such as "res_wood" matches
    // if a database reference with that address resolves to a config whose key is "wood". A
    // reference that resolves to nothing never matches.
    if (text == key) {
        return true;
    }
    return std::ranges::any_of(database.resourcesConfigs, [&](const auto& config) {
        return config.Key() == text && config.Get() != nullptr && config.Get()->key == key;
    });
}

// Whether some drop stage of the template's loot behaviour drops the resource.
bool Drops(const DestructibleData& destructible, const std::string& key,
           const DatabaseConfig& database) {
    const engine::Template* prefab = destructible.destructiblePrefab.Get();
    // A destructible without a template counts as dropping nothing, so it never gets into the
    // list.
    return prefab != nullptr &&
           std::ranges::any_of(DroppedResourceNames(*prefab), [&](const std::string& name) {
               return NamesResource(name, key, database);
           });
}

}  // namespace

void ResourceInfoDialog::Describe(engine::Schema<ResourceInfoDialog>& s) {
    s.Field("closeButton", static_cast<engine::Ref<Button> ResourceInfoDialog::*>(
                               &ResourceInfoDialog::closeButton));
    s.Field("closeButtonSecondary", &ResourceInfoDialog::closeButtonSecondary);
    s.Field("backgroundCloseButton", &ResourceInfoDialog::backgroundCloseButton);
    s.Field("holderRectTransform", &ResourceInfoDialog::holderRectTransform);
    s.Field("resourceNameText", &ResourceInfoDialog::resourceNameText);
    s.Field("resourceInfoText", &ResourceInfoDialog::resourceInfoText);
    s.Field("resourceIcon", &ResourceInfoDialog::resourceIcon);
    s.Field("destructibleEnabledObjects", &ResourceInfoDialog::destructibleEnabledObjects);
    s.Field("destructiblePool", &ResourceInfoDialog::destructiblePool);
}

void ResourceInfoDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ResourceInfoDialog::Construct);
}

void ResourceInfoDialog::Construct(IHarvestToolUpgrade& harvestToolUpgrade,
                                   IConfigsService& configsService, IInventory& inventory,
                                   IWorldObjectsService& worldObjectsService,
                                   ILocalizationService& localizationService) {
    harvestToolUpgrade_ = &harvestToolUpgrade;
    configsService_ = &configsService;
    inventory_ = &inventory;
    worldObjectsService_ = &worldObjectsService;
    localizationService_ = &localizationService;
    if (Button* background = backgroundCloseButton.Get()) {
        // This subscription is held until the dialog is destroyed or Construct runs again, while
        // the one for the secondary button lasts only from OnEnable to OnDisable.
        backgroundClose_ = engine::ScopedSubscription(background->OnClick, [this] { Close(); });
    }
}

void ResourceInfoDialog::OnEnable() {
    Dialog::OnEnable();
    if (Button* secondary = closeButtonSecondary.Get()) {
        secondaryClose_ = engine::ScopedSubscription(secondary->OnClick, [this] { Close(); });
    }
}

void ResourceInfoDialog::OnDisable() {
    secondaryClose_.Reset();
    Dialog::OnDisable();
}

void ResourceInfoDialog::Setup(const std::string& resourceKey) {
    Show(resourceKey, nullptr);
}

void ResourceInfoDialog::Setup(InventoryGridSlot& slot) {
    const IItem* item = slot.Item();
    // The slot goes along with the key so that Show can redraw it after the resource is marked as
    // seen.
    Show(item != nullptr ? item->UniqueId() : std::string(), &slot);
}

void ResourceInfoDialog::Show(const std::string& resourceKey, InventoryGridSlot* slot) {
    const auto database = configsService_->Database();
    const ResourceBaseConfig* config =
        database != nullptr ? database->FindResourceConfig(resourceKey) : nullptr;
    // Leaves before any view is touched, so the icon, texts and source list keep their earlier
    // content.
    if (config == nullptr) {
        engine::log::Error("ResourceInfoDialog: no resource \"" + resourceKey +
                           "\" to describe; the dialog closes");
        Close();
        return;
    }
    ShowSprite(resourceIcon.Get(), config->sprite);
    if (engine::Text* name = resourceNameText.Get()) {
        name->SetText(localizationService_->GetLocalizedString(config->displayName));
    }
    if (engine::Text* info = resourceInfoText.Get()) {
        // The localization already turns each "/n" into a line break.
        info->SetText(localizationService_->GetLocalizedString(config->informationalText));
    }
    // The inventory may hold no entry for this resource, in which case there is nothing to mark.
    // The marking comes before the slot's UpdateView, which would otherwise draw the old state.
    if (Resource* resource = inventory_->GetResource(resourceKey)) {
        inventory_->MarkResourceAsSeen(*resource);
    }
    if (slot != nullptr) {
        slot->UpdateView();
    }
    Open();
    ListSources(resourceKey);
}

void ResourceInfoDialog::ListSources(const std::string& key) {
    const int toolLevel = harvestToolUpgrade_->GetToolLevel();
    // Same resource and same tool level: the holder's height, the switched objects and the cells
    // still fit from last time. A higher tool level can add destructibles, so it forces a rebuild
    // even for the same key.
    if (key == lastCheckedResource_ && toolLevel == lastCheckedToolLevel_) {
        return;
    }
    lastCheckedResource_ = key;
    lastCheckedToolLevel_ = toolLevel;
    // The list holds plain pointers to records owned elsewhere; clearing it drops the pointers,
    // not the records.
    sources_.clear();
    const auto database = configsService_->Database();
    if (database != nullptr) {
        for (const DestructibleData* destructible :
             worldObjectsService_->GetAllDestructibles(toolLevel)) {
            // Several destructibles can share one template, and the first that qualifies stands
            // for them all. If A and B share a template that drops the resource, only A is listed.
            // Testing this first also spares B the search through the drops.
            const bool duplicate = std::ranges::any_of(sources_, [&](const DestructibleData* kept) {
                return kept->destructiblePrefab.Get() == destructible->destructiblePrefab.Get();
            });
            if (!duplicate && Drops(*destructible, key, *database)) {
                sources_.push_back(destructible);
            }
        }
    }
    const bool found = !sources_.empty();
    if (engine::RectTransform* holder = holderRectTransform.Get()) {
        // Only the height changes, to 1500 with sources or 750 without; the width stays as it was.
        holder->SetSizeDelta(
            {holder->SizeDelta().x, found ? kHeightWithSources : kHeightWithoutSources});
    }
    for (const engine::Ref<engine::GameObject>& shown : destructibleEnabledObjects) {
        if (shown) {
            shown->SetActive(found);
        }
    }
    // With no sources the pool is left alone, since the objects meant for the list were switched
    // off above.
    if (!found || !destructiblePool) {
        return;
    }
    // Cells from the previous resource are put away first, or they would remain among the new
    // ones.
    destructiblePool->DisableAll(false);
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        // If the pool hands out no cell of this kind, the entry is skipped. The index passed on is
        // the place in sources_, so three sources get 0, 1 and 2.
        if (auto* cell = destructiblePool->TakeKindOf<IBreakableObjectCell>()) {
            cell->Setup(*sources_[i], true, static_cast<int>(i), false);
        }
    }
}

}  // namespace game
