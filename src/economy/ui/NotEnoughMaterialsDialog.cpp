#include "economy/ui/NotEnoughMaterialsDialog.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/utils/TextConversions.h"

namespace game {

void NotEnoughMaterialsDialog::Describe(engine::Schema<NotEnoughMaterialsDialog>& s) {
    s.Field("coinsText", &NotEnoughMaterialsDialog::coinsText);
    s.Field("scrapText", &NotEnoughMaterialsDialog::scrapText);
    s.Field("scrapImage", &NotEnoughMaterialsDialog::scrapImage);
}

std::string NotEnoughMaterialsDialog::RequirementText(int current, int required) {
    const std::string held = std::to_string(current);
    return (current >= required ? held : Extensions::SetColor(held, "red")) + "/" +
           std::to_string(required);
}

void NotEnoughMaterialsDialog::Setup(int currentCoins, int requiredCoins,
                                     std::shared_ptr<const engine::Sprite> scrapIcon,
                                     int currentScrap, int requiredScrap) {
    if (engine::Text* coins = coinsText.Get()) {
        coins->SetText(RequirementText(currentCoins, requiredCoins));
    }
    if (engine::Text* scrap = scrapText.Get()) {
        scrap->SetText(RequirementText(currentScrap, requiredScrap));
    }
    if (engine::Image* image = scrapImage.Get()) {
        image->SetSprite(std::move(scrapIcon));
    }
}

}  // namespace game
