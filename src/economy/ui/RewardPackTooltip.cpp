/*
 * Turns a reward pack into the label and explanation of a tooltip. Setup finds the pack's kind by
 * casting and stores two finished strings, which the getters hand out later; InfoOf and
 * DefaultInfo build the explanation. As the texts are localized during Setup, a change of language
 * shows only after another Setup.
 */
#include "economy/ui/RewardPackTooltip.h"

#include "config/IConfigsService.h"
#include "config/records/ItemPacks.h"
#include "config/records/ResourceConfigs.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/hub/IIdleCoinsCalculator.h"
#include "foundation/utils/Constants.h"
#include "foundation/utils/NumberText.h"

namespace game {

namespace {

constexpr const char* kCoins = "currency_coins";

}  // namespace

void RewardPackTooltip::Describe(engine::Schema<RewardPackTooltip>& s) {
    s.Base<Button>();
    s.Field("isEnabled", &RewardPackTooltip::isEnabled);
}

void RewardPackTooltip::InjectFrom(engine::IInstantiator& instantiator) {
    DisplayTooltip::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &RewardPackTooltip::Construct);
}

void RewardPackTooltip::Construct(IConfigsService& configsService,
                                  IIdleCoinsCalculator& idleCoins) {
    configsService_ = &configsService;
    idleCoins_ = &idleCoins;
}

// Fills one shared sentence with the shortened amount and the localized name, for items without a
// text of their own.
std::string RewardPackTooltip::DefaultInfo(const std::string& name, int amount) const {
    return Localized("RESOURCE_TOOLTIP", Extensions::ToPrettyNumber(amount, 10000),
                     Localized(name));
}

std::string RewardPackTooltip::InfoOf(const std::string& key, const std::string& name,
                                      int amount) const {
    const std::string_view info = Constants::Tooltips::GetResourceInfoString(key);
    // An empty lookup result means the key has no special text. Only the fallback mentions the
    // amount.
    return info.empty() ? DefaultInfo(name, amount) : Localized(std::string(info));
}

void RewardPackTooltip::Setup(const ItemPack* itemPack) {
    // Casting a null pack gives null, so it passes through every branch without effect.
    if (const auto* resource = dynamic_cast<const ResourcePack*>(itemPack)) {
        const ResourceBaseConfig* config = resource->resource.Get();
        if (config == nullptr) {
            engine::log::Error("[RewardPackTooltip] a resource pack without a resource");
            // Leaves before either text is touched, so label and explanation still match each
            // other.
            return;
        }
        label_ = Localized(config->displayName);
        info_ = InfoOf(config->Key(), config->displayName, resource->amount);
    } else if (const auto* equipment = dynamic_cast<const EquipmentPack*>(itemPack)) {
        const EquipmentConfig* config = equipment->config.Get();
        if (config == nullptr) {
            engine::log::Error("[RewardPackTooltip] an equipment pack without a configuration");
            return;
        }
        label_ = Localized(config->name);
        // Equipment is described as a single piece, so the amount is fixed at 1.
        info_ = InfoOf(config->Id, config->name, 1);
    } else if (const auto* idle = dynamic_cast<const IdleLootPack*>(itemPack)) {
        // The amount is worked out from the pack's seconds at this moment and does not follow
        // later changes. Without a calculator it is 0.
        const int amount =
            idleCoins_ != nullptr ? idleCoins_->CalculateIdleCoinsLoot(idle->seconds) : 0;
        const auto coins =
            configsService_ != nullptr ? configsService_->GetResourceBaseConfig(kCoins) : nullptr;
        // Without a coin record the key itself, "currency_coins", stands in for the name.
        const std::string name = coins != nullptr ? coins->displayName : std::string(kCoins);
        label_ = Localized(name);
        // Skips InfoOf, so the computed amount is shown even if the coins have a text of their
        // own.
        info_ = DefaultInfo(name, amount);
    } else if (dynamic_cast<const RandomMaterialPack*>(itemPack) != nullptr) {
        label_ = Localized("RANDOM_SCRAP");
        info_ = Localized(std::string(Constants::Tooltips::RANDOM_SCRAP_INFO));
    } else if (const auto* random = dynamic_cast<const RandomEquipmentPack*>(itemPack)) {
        const ItemQuality quality = random->qualityGrade.quality;
        if (quality == ItemQuality::Great) {
            label_ = Localized("RANDOM_GREAT_EQUIPMENT_KEY");
            info_ = Localized(std::string(Constants::Tooltips::RANDOM_GREAT_EQUIPMENT_INFO));
        } else if (quality == ItemQuality::Powerful) {
            label_ = Localized("RANDOM_POWERFUL_EQUIPMENT_KEY");
            info_ = Localized(std::string(Constants::Tooltips::RANDOM_POWERFUL_EQUIPMENT_INFO));
        } else {
            // Only values outside the range from Common to R_Grade_Legendary are logged. Common
            // itself is inside, so it loses its label without an error.
            if (static_cast<int>(quality) < static_cast<int>(ItemQuality::Common) ||
                static_cast<int>(quality) > static_cast<int>(ItemQuality::R_Grade_Legendary)) {
                engine::log::Error("[RewardPackTooltip] Quality grade " +
                                   std::to_string(static_cast<int>(quality)) + " not handled");
            }
            // Cleared so that the name of the pack shown before does not stay.
            label_.clear();
            info_ = Localized("");
        }
    }
}

void RewardPackTooltip::ClickPerformed() {
    // Setup still updates the texts while disabled; only the tap is held back.
    if (isEnabled) {
        DisplayTooltip::ClickPerformed();
    }
}

}  // namespace game
