/*
 * Declares a tooltip button whose only state is a reward pack. Each Setup replaces that pack
 * whole, from a full record, a quality or an amount, and the text getters read it later.
 */
#pragma once

#include "config/records/ItemPacks.h"
#include "ui/widgets/DisplayTooltip.h"

namespace game {

// Explains a reward of random equipment by its quality.
class EquipmentRewardTooltip final : public DisplayTooltip {
public:
    static void Describe(engine::Schema<EquipmentRewardTooltip>& s) { s.Base<Button>(); }

    void Setup(const RandomEquipmentPack& itemConfig) { itemConfig_ = itemConfig; }
    void Setup(ItemQuality itemQuality);
    void Setup(int amount);

    std::string GetLabelString() override;
    std::string GetInfoString() override;

private:
    RandomEquipmentPack itemConfig_;
};

}  // namespace game
