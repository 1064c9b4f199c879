#pragma once

#include <memory>
#include <vector>

#include "engine/format/TimeSpan.h"

namespace game {

class StoreProductConfig;
struct ZombieNestsPiggyBankData;

// The mutagen piggy banks a won nest level fills. Bank n uses tier min(n - 1, last tier) of the
// nests balance; the list is never empty once initialized.
class IZombieNestsPiggyBankService {
public:
    virtual ~IZombieNestsPiggyBankService() = default;
    virtual void StoreMutagenToPiggyBank(int mutagenAmount) = 0;
    // The live list; initialized first when empty.
    virtual std::vector<ZombieNestsPiggyBankData>& GetPiggyBanks() = 0;
    // Null (logged on an empty list) when no bank has the number.
    virtual ZombieNestsPiggyBankData* GetPiggyBankByNumber(int piggyBankNumber) = 0;
    // Starts (or restarts) the bank's limited offer when it is full.
    virtual bool TryStartLimitedOffer(int piggyBankNumber) = 0;
    virtual int GetCapacity(int piggyBankNumber) = 0;
    // What the bank pays out now: its mutagen, plus the bonus while its offer runs.
    virtual int GetMutagenAmount(int piggyBankNumber) = 0;
    virtual int CalculateBonusMutagenAmount(int piggyBankNumber) = 0;
    // Negative once the offer is over or when it never started.
    virtual engine::TimeSpan GetLimitedOfferTimeLeft(int piggyBankNumber) = 0;
    // The list index the offer opens on.
    virtual int GetLastNotFilledPiggyBankIndex() = 0;
    virtual void MarkPiggyBankAsSeen(int piggyBankNumber) = 0;
    virtual ZombieNestsPiggyBankData* GetPiggyBankByIndex(int piggyBankIndex) = 0;
    // Repairs the list: one bank when empty, rebuilt when a bank holds more than its tier.
    virtual void Initialize() = 0;
    virtual std::shared_ptr<const StoreProductConfig> GetPiggyBankStoreProductConfig(
        int piggyBankNumber) = 0;
    virtual bool CanBePurchased(int piggyBankNumber) = 0;
    virtual ZombieNestsPiggyBankData* SelectedPiggyBank() = 0;
    virtual void SelectPiggyBank(int piggyBankNumber) = 0;
    virtual void RemovePiggyBank(int piggyBankNumber) = 0;
    virtual bool IsAnyPiggyBankFull() = 0;
    virtual bool IsLimitedOfferStarted(int piggyBankNumber) = 0;
    // Some bank changed since the player last saw it.
    virtual bool IsNotificationActive() = 0;
    virtual int GetTotalMutagen() = 0;
    virtual void SetPurchaseInProgressNumber(int piggyBankNumber) = 0;
    virtual void ClearPurchaseInProgressNumber() = 0;
    virtual int GetPurchaseInProgressNumber() = 0;
    // Banks exactly at capacity.
    virtual int GetFullPiggyBanksAmount() = 0;
};

}  // namespace game
