/*
 * Produces the title and explanation of a tooltip for a resource, the speed-up tickets or a crate.
 * A Setup overload stores the amount and picks a tooltipTypeId_, and the two string getters later
 * switch on that type, so Setup has to come before the texts are read. The config service, set by
 * injection, is needed just for the ticket duration.
 */
#include "ui/widgets/ResourceTooltip.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "config/IConfigsService.h"
#include "config/records/ResourceConfigs.h"
#include "engine/di/Instantiator.h"
#include "foundation/utils/Constants.h"
#include "foundation/utils/NumberText.h"

namespace game {

namespace {

// Works byte by byte. The lambda takes unsigned char because std::toupper is undefined for
// negative values other than EOF, which a plain char may hold.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

void ResourceTooltip::Describe(engine::Schema<ResourceTooltip>& s) {
    s.Base<Button>();
    s.Field("label", &ResourceTooltip::label);
}

void ResourceTooltip::InjectFrom(engine::IInstantiator& instantiator) {
    DisplayTooltip::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ResourceTooltip::Construct);
}

void ResourceTooltip::Construct(IConfigsService& configsService) {
    configsService_ = &configsService;
}

// Tickets are told apart from other resources by their key alone. A null config still gives the
// type Resource, and the getters then fall back to the label from the scene.
void ResourceTooltip::Setup(std::shared_ptr<const ResourceBaseConfig> itemConfig, int amount) {
    itemConfig_ = std::move(itemConfig);
    amount_ = amount;
    tooltipTypeId_ = itemConfig_ != nullptr && itemConfig_->Key() == "SpeedupTicket"
                         ? TooltipTypeId::SpeedupTicket
                         : TooltipTypeId::Resource;
}

// The new amount is stored even when the crate type is not one of the three handled. An item
// config from an earlier Setup also stays, but the crate texts do not read it.
void ResourceTooltip::Setup(CrateType type, int amount) {
    amount_ = amount;
    switch (type) {
        case CrateType::GreatCrate:
            tooltipTypeId_ = TooltipTypeId::GreatCrate;
            break;
        case CrateType::PowerfulCrate:
            tooltipTypeId_ = TooltipTypeId::PowerfulCrate;
            break;
        case CrateType::R_PowerfulCrate:
            tooltipTypeId_ = TooltipTypeId::R_PowerfulCrate;
            break;
        default:
            break;
    }
}

std::string ResourceTooltip::DefaultLabel() {
    return itemConfig_ != nullptr ? Localized(itemConfig_->displayName) : label;
}

// A resource's title uses the upper-cased display name as its localization key, while
// DefaultLabel, used inside the explanation, looks up the name as written. Both spellings
// therefore matter to the string table. Unknown lasts only until a Setup picks a type, so
// itemConfig_ is still null there and the result is the scene's label.
std::string ResourceTooltip::GetLabelString() {
    switch (tooltipTypeId_) {
        case TooltipTypeId::Resource:
            return itemConfig_ != nullptr ? Localized(Upper(itemConfig_->displayName)) : label;
        case TooltipTypeId::SpeedupTicket:
            return Localized("SPEEDUP_TICKETS");
        case TooltipTypeId::GreatCrate:
            return Localized("CRATE_GREAT");
        case TooltipTypeId::PowerfulCrate:
            return Localized("CRATE_POWERFUL");
        case TooltipTypeId::R_PowerfulCrate:
            return Localized("CRATE_R_POWERFUL");
        case TooltipTypeId::Unknown:
            break;
    }
    return DefaultLabel();
}

std::string ResourceTooltip::GetInfoString() {
    const std::string amount = std::to_string(amount_);
    switch (tooltipTypeId_) {
        case TooltipTypeId::Resource: {
            const std::string key = itemConfig_ != nullptr ? itemConfig_->Key() : std::string();
            // A text written for this very resource wins. Without one, the general sentence is
            // filled with the amount and the name.
            const std::string_view info = Constants::Tooltips::GetResourceInfoString(key);
            if (!info.empty()) {
                return Localized(std::string(info));
            }
            return Localized("RESOURCE_TOOLTIP", Extensions::ToPrettyNumber(amount_, 10000),
                             DefaultLabel());
        }
        case TooltipTypeId::SpeedupTicket: {
            const int seconds =
                configsService_ != nullptr
                    ? configsService_->RemoteGameConfig().skipProgressInSecondsWithSkipTicket
                    : 0;
            // Integer division gives whole minutes: 300 seconds become 5, 90 become 1, and without
            // a config service the text shows 0.
            return Localized(std::string(Constants::Tooltips::SPEED_TICKET_INFO),
                             std::to_string(seconds / 60));
        }
        case TooltipTypeId::GreatCrate:
            return Localized("RESOURCE_TOOLTIP", amount, Localized("RANDOM_GREAT_EQUIPMENT"));
        case TooltipTypeId::PowerfulCrate:
            return Localized("RESOURCE_TOOLTIP", amount, Localized("RANDOM_POWERFUL_EQUIPMENT"));
        case TooltipTypeId::R_PowerfulCrate:
            return Localized("RESOURCE_TOOLTIP", amount,
                             Localized("RANDOM_R_GRADE_POWERFUL_EQUIPMENT"));
        case TooltipTypeId::Unknown:
            break;
    }
    return Localized(std::string(Constants::Tooltips::RANDOM_POWERFUL_EQUIPMENT_INFO));
}

}  // namespace game
