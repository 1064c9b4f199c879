#pragma once

#include <string>
#include <vector>

#include "config/balance/QualityGrade.h"
#include "config/records/CrateType.h"
#include "engine/di/Declarations.h"
#include "foundation/contracts/shop/IShopCrateManager.h"

namespace game {

class EquipmentConfig;
class IChallengesFacade;
class IConfigsService;
class IEquipmentFactory;
class IInventory;
class ISaveDataService;
class IShopSaveService;
class ShopBalance;
class ShopSaveData;

// Turns crates into equipment: each item's quality rolled from the shop balance's weights,
// bad luck capped by the pity counters of the shop record, then a slot kind by weight and a
// configuration of it at random. Keeps no state: the counters live in the shop record, saved
// with the items in one instant pass.
class ShopCrateManager final : public IShopCrateManager {
public:
    using Deps = engine::Deps<IConfigsService, IInventory, IEquipmentFactory, ISaveDataService,
                              IChallengesFacade, IShopSaveService>;
    using Contracts = engine::Contracts<IShopCrateManager>;

    ShopCrateManager(IConfigsService& configsService, IInventory& inventory,
                     IEquipmentFactory& equipmentFactory, ISaveDataService& saveDataService,
                     IChallengesFacade& challengesFacade, IShopSaveService& shopSaveService);

    void Initialize() override;
    void HandleCratePurchasing(const CratePurchaseData* data) override;
    OpenedItems OpenCrate(CrateType boxType, int itemCount, bool addItems) override;
    void CheckSaveData() override;
    std::optional<std::vector<DropChance>> GetDropChances(CrateType crateType) override;
    engine::Event<const CratePurchaseData&, const OpenedItems&>& OnCratePurchased() override {
        return cratePurchased_;
    }

private:
    using Configs = std::vector<const EquipmentConfig*>;

    // One opening's shared inputs.
    struct Opening {
        CrateType crate;
        bool addItems;
        std::string source;
        OpenedItems items;
    };

    void OpenSimple(Opening& opening, int itemCount);
    void OpenBetter(Opening& opening, int itemCount, ShopSaveData& shop);
    void OpenBest(Opening& opening, int itemCount, ShopSaveData& shop);
    void OpenFixed(Opening& opening, int itemCount, ItemQuality quality);
    // The item made (and added when the opening adds); false, logged, when the list holds no
    // configuration of the six slot kinds or the factory refuses it.
    bool MakeItem(Opening& opening, const Configs& configs, ItemQuality quality);
    int BetterCrateReset(const ShopSaveData& shop) const;
    const ShopBalance& Balance() const;
    Configs AllEquipment() const;
    Configs RGradeEquipment() const;

    IConfigsService& configsService_;
    IInventory& inventory_;
    IEquipmentFactory& equipmentFactory_;
    ISaveDataService& saveDataService_;
    IChallengesFacade& challengesFacade_;
    IShopSaveService& shopSaveService_;
    engine::Event<const CratePurchaseData&, const OpenedItems&> cratePurchased_;
};

}  // namespace game
