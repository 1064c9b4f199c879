/*
 * Fills one tooltip with a label and either a text or a row of reward cells. Both Show overloads
 * write the label, start the showing animation in the inherited AnimateShow and then switch on
 * their own half of the content and off the other, since the same widget serves both in turn. The
 * reward overload passes its holders through ParseReward, which turns each into a plain display
 * entry, and gives every entry a cell from the pool. Lookups need the services set by Construct;
 * without the config service the entries come out empty.
 */
#include "ui/widgets/TooltipWidget.h"

#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/EquipmentConfigs.h"
#include "config/records/ResourceConfigs.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/random/Random.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/hub/IIdleCoinsCalculator.h"
#include "ui/PendingUiServices.h"

namespace game {

namespace {

// The config key that gives idle loot its icon and frame; the entry built for it still carries an
// empty key.
constexpr const char* kCoins = "currency_coins";

}  // namespace

void TooltipWidget::Describe(engine::Schema<TooltipWidget>& s) {
    s.Base<InfoWidget>();
    s.Field("tooltipText", &TooltipWidget::tooltipText);
    s.Field("tooltipLabelText", &TooltipWidget::tooltipLabelText);
    s.Field("itemPool", &TooltipWidget::itemPool);
}

// The base is injected first, then the instantiator supplies the arguments of Construct.
void TooltipWidget::InjectFrom(engine::IInstantiator& instantiator) {
    InfoWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &TooltipWidget::Construct);
}

// The services are kept as plain pointers and not owned, so they have to outlive the widget.
void TooltipWidget::Construct(IConfigsService& configsService,
                              ILocalizationService& localizationService,
                              IIdleCoinsCalculator& idleCoins) {
    configsService_ = &configsService;
    localizationService_ = &localizationService;
    idleCoins_ = &idleCoins;
}

void TooltipWidget::Show(engine::Transform& followTransform, const std::string& label,
                         const std::string& text) {
    if (engine::Text* labelText = tooltipLabelText.Get()) {
        labelText->SetText(label);
    }
    AnimateShow(followTransform);
    // The widget may last have shown rewards, so their row is hidden before the text is switched
    // on.
    if (GameObjectPool* items = itemPool.Get()) {
        items->gameObject()->SetActive(false);
    }
    if (engine::Text* info = tooltipText.Get()) {
        info->gameObject()->SetActive(true);
        info->SetText(text);
    }
}

void TooltipWidget::Show(engine::Transform& followTransform, const std::string& label,
                         const std::vector<std::shared_ptr<ItemHolder>>& items) {
    // Without a localization service the label keeps its former text rather than showing a raw
    // key.
    if (engine::Text* labelText = tooltipLabelText.Get(); labelText && localizationService_) {
        labelText->SetText(localizationService_->GetLocalizedString(label));
    }
    AnimateShow(followTransform);
    GameObjectPool* pool = itemPool.Get();
    if (pool != nullptr) {
        pool->gameObject()->SetActive(true);
    }
    if (engine::Text* info = tooltipText.Get()) {
        info->gameObject()->SetActive(false);
    }
    // Without a pool the tooltip still appears, with its label alone.
    if (pool == nullptr) {
        return;
    }
    // Cells of the previous rewards are put away first, or a shorter list would leave some of them
    // standing beside the new ones.
    pool->DisableAll(true);
    for (const CustomItemData& entry : ParseReward(items)) {
        // A cell the pool cannot give is skipped, and the remaining entries are still tried.
        if (auto* cell = pool->Take<pending::DisplayResource>()) {
            cell->Setup(entry, true, 0.0F);
        }
    }
}

std::vector<CustomItemData> TooltipWidget::ParseReward(
    const std::vector<std::shared_ptr<ItemHolder>>& items) {
    std::vector<CustomItemData> entries;
    entries.reserve(items.size());
    for (const auto& holder : items) {
        entries.push_back(Parse(holder.get()));
    }
    return entries;
}

// Tries the holder kinds one after another by dynamic_cast and returns at the first that fits. A
// null holder or a missing config service gives an empty entry without a log line, so the result
// keeps the length and order of the input.
CustomItemData TooltipWidget::Parse(const ItemHolder* holder) {
    if (configsService_ == nullptr || holder == nullptr) {
        return {};
    }
    if (const auto* resource = dynamic_cast<const ResourceHolder*>(holder)) {
        const auto config = configsService_->GetResourceBaseConfig(resource->key);
        if (config == nullptr) {
            engine::log::Error("[TooltipWidget] no resource \"" + resource->key + "\"");
            return {};
        }
        return {resource->key, resource->count, config->sprite,
                configsService_->GetBackground(config.get())};
    }
    if (const auto* equipment = dynamic_cast<const EquipmentHolder*>(holder)) {
        if (equipment->config == nullptr) {
            engine::log::Error("[TooltipWidget] an equipment reward without a configuration");
            return {};
        }
        // The frame follows the quality grade of the holder together with the configuration, while
        // the icon comes from the configuration alone.
        return {"", equipment->count, equipment->config->icon,
                configsService_->GetBackground(equipment->qualityGrade, equipment->config.get())};
    }
    const auto database = configsService_->Database();
    const DecorationConfig* decoration =
        database != nullptr ? database->decorationConfig.Get() : nullptr;
    // Stands for no particular material, so it takes the general icon and frame of the decoration
    // config. Without that config both are empty, but the count is kept.
    if (dynamic_cast<const RandomMaterialHolder*>(holder) != nullptr) {
        return {"", holder->count, decoration != nullptr ? decoration->allMaterialIcon : "",
                decoration != nullptr ? decoration->materialFrame : ""};
    }
    if (const auto* random = dynamic_cast<const RandomEquipmentHolder*>(holder)) {
        // Candidates are borrowed pointers into the service's own lists, used only within this
        // call. ItemType::None accepts every weapon and body configuration, another type only
        // those that match it.
        std::vector<const EquipmentConfig*> kinds;
        for (const auto* list : {&configsService_->WeaponEquipmentConfigs(),
                                 &configsService_->BodyEquipmentConfigs()}) {
            for (const auto& config : *list) {
                if (config &&
                    (random->itemType == ItemType::None || config->GetType() == random->itemType)) {
                    kinds.push_back(config.get());
                }
            }
        }
        // Must come before the pick, which needs at least one candidate to index.
        if (kinds.empty()) {
            engine::log::Error("[TooltipWidget] no equipment configuration of type " +
                               std::to_string(static_cast<int>(random->itemType)));
            return {};
        }
        // Range has to leave out its upper bound here: with 3 candidates the valid indices are 0
        // to 2. The pick is made anew on each call, so the same holder can show another icon the
        // next time.
        const EquipmentConfig* picked = kinds[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(kinds.size())))];
        return {"", random->count, picked->icon,
                configsService_->GetBackground(random->qualityGrade, picked)};
    }
    // The holder carries a time, not an amount: its seconds are turned into coins by the
    // calculator, or into 0 when there is none. A missing coin config only blanks the icon and
    // frame.
    if (const auto* idle = dynamic_cast<const IdleLootHolder*>(holder)) {
        const auto coins = configsService_->GetResourceBaseConfig(kCoins);
        const int amount =
            idleCoins_ != nullptr ? idleCoins_->CalculateIdleCoinsLoot(idle->seconds) : 0;
        return {"", amount, coins != nullptr ? coins->sprite : "",
                coins != nullptr ? configsService_->GetBackground(coins.get()) : ""};
    }
    engine::log::Error("[TooltipWidget] a reward of an unknown kind is left empty");
    return {};
}

}  // namespace game
