#pragma once

#include <cstdint>
#include <vector>

#include "engine/di/Declarations.h"
#include "nests/core/IZombieNestsPiggyBankService.h"

namespace game {

class IConfigsService;
class ITimeService;
class IZombieNestsSaveService;
struct ZombieNestsPiggyBankTier;

// The banks live in the nests save record and change in place; the balance is read at every
// call. A balance without tiers, or with a tier of no capacity, is replaced by the built-in
// tiers, so storing always ends.
class ZombieNestsPiggyBankService final : public IZombieNestsPiggyBankService {
public:
    using Deps = engine::Deps<IZombieNestsSaveService, IConfigsService, ITimeService>;
    using Contracts = engine::Contracts<IZombieNestsPiggyBankService>;

    ZombieNestsPiggyBankService(IZombieNestsSaveService& saves, IConfigsService& configsService,
                                ITimeService& timeService)
        : saves_(saves), configsService_(configsService), timeService_(timeService) {}

    void StoreMutagenToPiggyBank(int mutagenAmount) override;
    std::vector<ZombieNestsPiggyBankData>& GetPiggyBanks() override;
    ZombieNestsPiggyBankData* GetPiggyBankByNumber(int piggyBankNumber) override;
    bool TryStartLimitedOffer(int piggyBankNumber) override;
    int GetCapacity(int piggyBankNumber) override;
    int GetMutagenAmount(int piggyBankNumber) override;
    int CalculateBonusMutagenAmount(int piggyBankNumber) override;
    engine::TimeSpan GetLimitedOfferTimeLeft(int piggyBankNumber) override;
    int GetLastNotFilledPiggyBankIndex() override;
    void MarkPiggyBankAsSeen(int piggyBankNumber) override;
    ZombieNestsPiggyBankData* GetPiggyBankByIndex(int piggyBankIndex) override;
    void Initialize() override;
    std::shared_ptr<const StoreProductConfig> GetPiggyBankStoreProductConfig(
        int piggyBankNumber) override;
    bool CanBePurchased(int piggyBankNumber) override;
    ZombieNestsPiggyBankData* SelectedPiggyBank() override;
    void SelectPiggyBank(int piggyBankNumber) override;
    void RemovePiggyBank(int piggyBankNumber) override;
    bool IsAnyPiggyBankFull() override;
    bool IsLimitedOfferStarted(int piggyBankNumber) override;
    bool IsNotificationActive() override;
    int GetTotalMutagen() override;
    void SetPurchaseInProgressNumber(int piggyBankNumber) override;
    void ClearPurchaseInProgressNumber() override;
    int GetPurchaseInProgressNumber() override;
    int GetFullPiggyBanksAmount() override;

private:
    std::vector<ZombieNestsPiggyBankData>& Banks();
    const ZombieNestsPiggyBankTier& Tier(int piggyBankNumber);
    // Places `amount` as it stands, into the first bank not full and new banks after it.
    void Store(int amount);
    void AppendBank();
    std::int64_t Now();

    IZombieNestsSaveService& saves_;
    IConfigsService& configsService_;
    ITimeService& timeService_;
    // The selection lives in memory only, by number, so removing banks never leaves it dangling.
    int selectedNumber_ = 0;
    bool tiersReported_ = false;
};

}  // namespace game
