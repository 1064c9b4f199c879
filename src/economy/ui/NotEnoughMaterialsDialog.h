#pragma once

#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// What an equipment upgrade lacks: the coins and the scrap held against those required, the
// short amount in red.
class NotEnoughMaterialsDialog final : public Dialog {
public:
    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::Text> scrapText;
    engine::Ref<engine::Image> scrapImage;

    static void Describe(engine::Schema<NotEnoughMaterialsDialog>& s);

    // "current/required", the current value in red while it falls short.
    static std::string RequirementText(int current, int required);

    void Setup(int currentCoins, int requiredCoins, std::shared_ptr<const engine::Sprite> scrapIcon,
               int currentScrap, int requiredScrap);
};

}  // namespace game
