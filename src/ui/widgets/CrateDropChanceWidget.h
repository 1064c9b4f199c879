#pragma once

#include <memory>

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/shop/DropChance.h"
#include "ui/core/Widget.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// One drop-chance row of a crate's info panel, handed out by the UI widget pool.
class CrateDropChanceWidget final : public Widget {
public:
    engine::Ref<engine::Text> chanceText;
    engine::Ref<engine::Image> icon;

    static void Describe(engine::Schema<CrateDropChanceWidget>& s);

    // "5%", "12.5%".
    void Setup(const DropChance& dropChance);
};

}  // namespace game
