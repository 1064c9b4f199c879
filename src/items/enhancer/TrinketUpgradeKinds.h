/*
 * Declares the two concrete upgrade panels. The base calls their protected overrides while it
 * fills costs and bonuses and when the enhance button is tapped; the charm panel adds a slot index
 * that its overrides read.
 */
#pragma once

#include "engine/schema/Schema.h"
#include "items/enhancer/TrinketUpgradeBase.h"

namespace game {

// The upgrade panel of the selected trinket.
class EnhancementUpgradeWidget final : public TrinketUpgradeBase {
public:
    static void Describe(engine::Schema<EnhancementUpgradeWidget>& s) {
        // The panel adds no layout fields of its own, so the base's description is enough.
        s.Base<TrinketUpgradeBase>();
    }

    void Setup(TrinketType type) override;

protected:
    bool TryUpgrade(TrinketType type, std::unique_ptr<ITrinketUpgradeResult>& result) override;
    std::vector<TrinketBonus> GetTrinketBonus(TrinketType type) override;
    std::optional<trinkets::ResourcePrice> GetUpgradePrice(TrinketType type) override;
    bool IsMaxLevel() override;
};

// The upgrade panel of one charm slot of the selected trinket.
class CharmUpgradeWidget final : public TrinketUpgradeBase {
public:
    static void Describe(engine::Schema<CharmUpgradeWidget>& s) { s.Base<TrinketUpgradeBase>(); }

    void Setup(TrinketType type) override;
    void Setup(TrinketType type, int charmIndex);

    int CharmIndex() const { return charmIndex_; }

protected:
    bool TryUpgrade(TrinketType type, std::unique_ptr<ITrinketUpgradeResult>& result) override;
    std::vector<TrinketBonus> GetTrinketBonus(TrinketType type) override;
    std::optional<trinkets::ResourcePrice> GetUpgradePrice(TrinketType type) override;
    bool IsMaxLevel() override;

private:
    // Stays within the slot range, since only the Setup that takes an index writes it, after its
    // check.
    int charmIndex_ = 0;
};

}  // namespace game
