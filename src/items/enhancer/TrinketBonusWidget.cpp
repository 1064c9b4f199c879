/*
 * Fills one bonus row with its stat picture, localized name, current value and next value.
 * Construct stores the two services that Setup reads later, so injection has to come first;
 * without them the values are still written, but the sprite address is empty and the header keeps
 * its text.
 */
#include "items/enhancer/TrinketBonusWidget.h"

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/utils/EnumInfo.h"
#include "items/enhancer/EnhancerViews.h"
#include "items/trinkets/TrinketBonus.h"

namespace game {
namespace {

// The first entry for the stat wins. A stat without an entry borrows the picture of the first
// entry in the list, so a missing record still shows something; without a database or entries the
// address is empty.
SpriteAddress PurchasedSprite(IConfigsService* configs, PlayerStatTypeId stat) {
    auto database = configs != nullptr ? configs->Database() : nullptr;
    const PlayerBonusDatabase* bonuses =
        database != nullptr ? database->playerBonusDatabase.Get() : nullptr;
    if (bonuses == nullptr) {
        return {};
    }
    for (const PlayerBonusSprites& sprites : bonuses->playerBonusSprites) {
        if (sprites.statTypeId == stat) {
            return sprites.purchased;
        }
    }
    return bonuses->playerBonusSprites.empty() ? SpriteAddress{}
                                               : bonuses->playerBonusSprites.front().purchased;
}

std::string Trimmed(std::string text) {
    // Text made only of blanks gives npos here, which must be caught before substr, as that throws
    // for a start past the end. For " Armor\n" first is 1 and last is 5, so 5 characters are kept.
    const auto first = text.find_first_not_of(" \t\n");
    const auto last = text.find_last_not_of(" \t\n");
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

void SetText(engine::Text* text, std::string value) {
    if (text != nullptr) {
        text->SetText(std::move(value));
    }
}

}  // namespace

void TrinketBonusWidget::Describe(engine::Schema<TrinketBonusWidget>& s) {
    s.Field("currentValueText", &TrinketBonusWidget::currentValueText);
    s.Field("nextValueText", &TrinketBonusWidget::nextValueText);
    s.Field("headerText", &TrinketBonusWidget::headerText);
    s.Field("nextValueHolder", &TrinketBonusWidget::nextValueHolder);
    s.Field("icon", &TrinketBonusWidget::icon);
}

void TrinketBonusWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &TrinketBonusWidget::Construct);
}

void TrinketBonusWidget::Construct(IConfigsService& configs, ILocalizationService& localization) {
    configs_ = &configs;
    localization_ = &localization;
}

void TrinketBonusWidget::Setup(const TrinketBonus& bonus, bool isMaxLevel) {
    SetSprite(icon.Get(), PurchasedSprite(configs_, bonus.typeId));
    if (localization_ != nullptr) {
        SetText(headerText.Get(), Trimmed(localization_->GetLocalizedString(
                                      EnumText(bonus.typeId), TextValues{std::string()})));
    }
    SetText(currentValueText.Get(), ToSymbol(bonus.currentValue));
    SetText(nextValueText.Get(), ToSymbol(bonus.nextValue));
    // Switched both ways, because a reused row may have had its holder hidden by a set-up at
    // maximum level.
    if (engine::GameObject* holder = nextValueHolder.Get()) {
        holder->SetActive(!isMaxLevel);
    }
}

}  // namespace game
