/*
 * Keeps a row of piggy banks in the nests save data and fills it from mutagen rewards. An amount
 * goes into a bank with room and the rest into newly appended banks, whose capacities come from
 * the remote tiers or the built-in ones. A full bank can be purchased and can carry a timed bonus
 * offer. Finding, selecting and removing go by bank number, which is not the position in the row.
 * Changes are made directly in the save record and are not stored here.
 */
#include "nests/core/ZombieNestsPiggyBankService.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "config/IConfigsService.h"
#include "config/balance/BalanceMath.h"
#include "config/balance/ZombieNestBalance.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "foundation/contracts/config/ITimeService.h"
#include "nests/run/IZombieNestsSaveService.h"
#include "persistence/records/ZombieNestsData.h"

namespace game {

namespace {

// Built once from a default balance and kept for the rest of the program, so Tier can return a
// reference into it.
const std::vector<ZombieNestsPiggyBankTier>& BuiltInTiers() {
    static const std::vector<ZombieNestsPiggyBankTier> tiers = ZombieNestBalance().piggyBankTiers;
    return tiers;
}

// Store depends on the lower bound: a bank with a capacity of 0 would take nothing, and its loop
// would append banks without end.
bool Usable(const std::vector<ZombieNestsPiggyBankTier>& tiers) {
    return !tiers.empty() && std::ranges::all_of(tiers, [](const ZombieNestsPiggyBankTier& tier) {
        return tier.capacity >= 1;
    });
}

}  // namespace

// A reference into the save record: appending or erasing can invalidate pointers and references to
// single banks.
std::vector<ZombieNestsPiggyBankData>& ZombieNestsPiggyBankService::Banks() {
    return saves_.GetZombieNestsSaveData().PiggyBanks;
}

std::int64_t ZombieNestsPiggyBankService::Now() {
    return timeService_.Now().ToUnixSeconds();
}

// Maps a bank number to a tier. The list is not empty at this point, so the clamp below has a
// valid range.
const ZombieNestsPiggyBankTier& ZombieNestsPiggyBankService::Tier(int piggyBankNumber) {
    const std::vector<ZombieNestsPiggyBankTier>& remote =
        configsService_.RemoteGameConfig().zombieNestBalance.piggyBankTiers;
    const bool usable = Usable(remote);
    if (!usable && !tiersReported_) {
        tiersReported_ = true;
        engine::log::Error(
            "[ZombieNests] piggyBankTiers is empty or has a capacity under 1; the built-in tiers "
            "are used");
    }
    const std::vector<ZombieNestsPiggyBankTier>& tiers = usable ? remote : BuiltInTiers();
    const auto last = static_cast<int>(tiers.size()) - 1;
    // Banks past the last tier reuse it: with 3 tiers, banks 3, 4 and 5 all read index 2, and a
    // number below 1 reads index 0.
    return tiers[static_cast<std::size_t>(std::clamp(piggyBankNumber - 1, 0, last))];
}

int ZombieNestsPiggyBankService::GetCapacity(int piggyBankNumber) {
    return Tier(piggyBankNumber).capacity;
}

void ZombieNestsPiggyBankService::AppendBank() {
    std::vector<ZombieNestsPiggyBankData>& banks = Banks();
    ZombieNestsPiggyBankData bank;
    // Continues from the last number and not from the size, so a gap left by a removal is not
    // reused: after banks 1 and 3 comes 4.
    bank.number = banks.empty() ? 1 : banks.back().number + 1;
    banks.push_back(bank);
}

void ZombieNestsPiggyBankService::StoreMutagenToPiggyBank(int mutagenAmount) {
    const float multiplier =
        configsService_.RemoteGameConfig().zombieNestBalance.piggyBankStoredMutagenMultiplier;
    // The multiplier counts as a whole number: 2.7 works as 2 and 0.9 as 0. A NaN or infinite
    // value stores nothing.
    const double whole = std::isfinite(multiplier) ? std::trunc(multiplier) : 0.0;
    // The product is formed in double and clamped before the cast, so neither a large reward nor a
    // negative one leaves the range of int.
    Store(static_cast<int>(std::clamp(static_cast<double>(mutagenAmount) * whole, 0.0,
                                      static_cast<double>(std::numeric_limits<int>::max()))));
}

// Tops up the first bank with room, then opens new ones. With capacities of 100 and 80 in bank 1,
// storing 250 puts 20 there, 100 each in banks 2 and 3 and 30 in bank 4. The amount is taken as it
// is, without the multiplier.
void ZombieNestsPiggyBankService::Store(int amount) {
    if (Banks().empty()) {
        AppendBank();
    }
    int left = amount;
    for (ZombieNestsPiggyBankData& bank : Banks()) {
        const int capacity = GetCapacity(bank.number);
        if (left > 0 && bank.collectedMutagen < capacity) {
            const int placed = std::min(left, capacity - bank.collectedMutagen);
            bank.collectedMutagen += placed;
            left -= placed;
            break;
        }
    }
    while (left > 0) {
        AppendBank();
        // Fetched after the append, because growing the vector may move its elements.
        ZombieNestsPiggyBankData& bank = Banks().back();
        bank.collectedMutagen = std::min(left, GetCapacity(bank.number));
        left -= bank.collectedMutagen;
    }
    // The player always has a bank that is filling.
    const ZombieNestsPiggyBankData& last = Banks().back();
    // An exact fill opens an empty bank: 20 more in a bank of 80 out of 100 completes it and
    // appends the next.
    if (last.collectedMutagen == GetCapacity(last.number)) {
        AppendBank();
    }
}

std::vector<ZombieNestsPiggyBankData>& ZombieNestsPiggyBankService::GetPiggyBanks() {
    if (Banks().empty()) {
        // The row can be empty on a new save or after the last bank was removed.
        Initialize();
    }
    return Banks();
}

// The pointer leads into the row and must not be kept across a call that appends, removes or
// rebuilds banks. An unknown number gives null without a log entry.
ZombieNestsPiggyBankData* ZombieNestsPiggyBankService::GetPiggyBankByNumber(int piggyBankNumber) {
    std::vector<ZombieNestsPiggyBankData>& banks = Banks();
    if (banks.empty()) {
        engine::log::Error("Piggy banks data is null or empty");
        return nullptr;
    }
    auto found = std::ranges::find(banks, piggyBankNumber, &ZombieNestsPiggyBankData::number);
    return found == banks.end() ? nullptr : &*found;
}

// Counts positions from 0, unlike the numbers: once bank 1 is removed, index 0 is bank 2.
ZombieNestsPiggyBankData* ZombieNestsPiggyBankService::GetPiggyBankByIndex(int piggyBankIndex) {
    std::vector<ZombieNestsPiggyBankData>& banks = Banks();
    if (banks.empty()) {
        engine::log::Error("Piggy banks data is null or empty");
        return nullptr;
    }
    if (piggyBankIndex < 0 || piggyBankIndex >= static_cast<int>(banks.size())) {
        engine::log::Error("[ZombieNests] no piggy bank at index " +
                           std::to_string(piggyBankIndex));
        return nullptr;
    }
    return &banks[static_cast<std::size_t>(piggyBankIndex)];
}

bool ZombieNestsPiggyBankService::TryStartLimitedOffer(int piggyBankNumber) {
    ZombieNestsPiggyBankData* bank = GetPiggyBankByNumber(piggyBankNumber);
    if (bank == nullptr || bank->collectedMutagen < GetCapacity(piggyBankNumber)) {
        return false;
    }
    // GetLimitedOfferTimeLeft counts from this moment, and a value other than 0 is what marks the
    // offer as started.
    bank->becameFullTimeUnix = Now();
    return true;
}

int ZombieNestsPiggyBankService::CalculateBonusMutagenAmount(int piggyBankNumber) {
    const float percentage =
        configsService_.RemoteGameConfig().zombieNestBalance.piggyBankLimitedOfferPercentage;
    // The percentage is used as a fraction: a capacity of 250 at 0.25 gives 62.5, which rounds to
    // the even 62.
    return balance::RoundHalfEven(static_cast<float>(GetCapacity(piggyBankNumber)) * percentage);
}

engine::TimeSpan ZombieNestsPiggyBankService::GetLimitedOfferTimeLeft(int piggyBankNumber) {
    const ZombieNestsPiggyBankData* bank = GetPiggyBankByNumber(piggyBankNumber);
    if (bank == nullptr) {
        return engine::TimeSpan::Zero();
    }
    const int seconds =
        configsService_.RemoteGameConfig().zombieNestBalance.piggyBankLimitedOfferSeconds;
    // Negative once the offer is over: started at 1000 with 600 seconds, it gives 100 at 1500 and
    // -100 at 1700. Callers should therefore compare with zero and not test for equality.
    return engine::TimeSpan::FromSeconds(
        static_cast<double>(bank->becameFullTimeUnix + seconds - Now()));
}

int ZombieNestsPiggyBankService::GetMutagenAmount(int piggyBankNumber) {
    const ZombieNestsPiggyBankData* bank = GetPiggyBankByNumber(piggyBankNumber);
    if (bank == nullptr) {
        return 0;
    }
    // The bonus is worked out at each call and not stored in the bank, so it disappears when the
    // time runs out.
    const bool offerRuns = GetLimitedOfferTimeLeft(piggyBankNumber) > engine::TimeSpan::Zero();
    return bank->collectedMutagen + (offerRuns ? CalculateBonusMutagenAmount(piggyBankNumber) : 0);
}

// A bank that has just filled and was not seen yet is the one to show.
int ZombieNestsPiggyBankService::GetLastNotFilledPiggyBankIndex() {
    const std::vector<ZombieNestsPiggyBankData>& banks = GetPiggyBanks();
    const auto count = static_cast<int>(banks.size());
    if (count < 2) {
        // GetPiggyBanks has made sure of one bank, so this is index 0.
        return count - 1;
    }
    // Filling a bank exactly appends an empty one behind it, so the bank that was just completed
    // is the one before the last.
    const ZombieNestsPiggyBankData& beforeLast = banks[banks.size() - 2];
    return beforeLast.collectedMutagen != beforeLast.lastSeenCollectedMutagen ? count - 2
                                                                              : count - 1;
}

void ZombieNestsPiggyBankService::MarkPiggyBankAsSeen(int piggyBankNumber) {
    if (ZombieNestsPiggyBankData* bank = GetPiggyBankByNumber(piggyBankNumber)) {
        bank->lastSeenCollectedMutagen = bank->collectedMutagen;
        // The result is ignored, because a bank that is not full yet is simply marked as seen.
        TryStartLimitedOffer(piggyBankNumber);
    }
}

// A bank holding more than its tier now allows (a lowered capacity) rebuilds the row from
// bank 1 with the same total; the total is not multiplied a second time.
void ZombieNestsPiggyBankService::Initialize() {
    if (Banks().empty()) {
        AppendBank();
    }
    const bool overfilled = std::ranges::any_of(Banks(), [this](const auto& bank) {
        return bank.collectedMutagen > GetCapacity(bank.number);
    });
    if (!overfilled) {
        return;
    }
    // Taken before the row is cleared. If the capacity falls from 100 to 60, banks of 100 and 30
    // give 130, stored again as 60, 60 and 10. The new banks start without the old seen amounts
    // and offer times.
    const int total = GetTotalMutagen();
    engine::log::Info("[ZombieNests] a piggy bank holds more than its capacity; " +
                      std::to_string(total) + " mutagen is stored again from bank 1");
    Banks().clear();
    AppendBank();
    Store(total);
}

std::shared_ptr<const StoreProductConfig>
ZombieNestsPiggyBankService::GetPiggyBankStoreProductConfig(int piggyBankNumber) {
    // The product follows the tier, so banks that share the last tier also share its product.
    return configsService_.GetStoreProductConfigByType(Tier(piggyBankNumber).productTypeId);
}

bool ZombieNestsPiggyBankService::CanBePurchased(int piggyBankNumber) {
    const ZombieNestsPiggyBankData* bank = GetPiggyBankByNumber(piggyBankNumber);
    return bank != nullptr && bank->collectedMutagen >= GetCapacity(piggyBankNumber);
}

ZombieNestsPiggyBankData* ZombieNestsPiggyBankService::SelectedPiggyBank() {
    // 0 stands for no selection. Testing for an empty row here avoids the error that
    // GetPiggyBankByNumber would log.
    if (selectedNumber_ == 0 || Banks().empty()) {
        return nullptr;
    }
    return GetPiggyBankByNumber(selectedNumber_);
}

void ZombieNestsPiggyBankService::SelectPiggyBank(int piggyBankNumber) {
    // An unknown number clears the selection and does not keep the previous one.
    selectedNumber_ = GetPiggyBankByNumber(piggyBankNumber) == nullptr ? 0 : piggyBankNumber;
}

void ZombieNestsPiggyBankService::RemovePiggyBank(int piggyBankNumber) {
    std::erase_if(Banks(), [piggyBankNumber](const ZombieNestsPiggyBankData& bank) {
        return bank.number == piggyBankNumber;
    });
    // Cleared whichever bank was removed, so the selection cannot point to a bank that is gone.
    selectedNumber_ = 0;
}

bool ZombieNestsPiggyBankService::IsAnyPiggyBankFull() {
    return std::ranges::any_of(Banks(), [this](const ZombieNestsPiggyBankData& bank) {
        return bank.collectedMutagen >= GetCapacity(bank.number);
    });
}

bool ZombieNestsPiggyBankService::IsLimitedOfferStarted(int piggyBankNumber) {
    const ZombieNestsPiggyBankData* bank = GetPiggyBankByNumber(piggyBankNumber);
    return bank != nullptr && bank->becameFullTimeUnix != 0;
}

bool ZombieNestsPiggyBankService::IsNotificationActive() {
    return std::ranges::any_of(Banks(), [](const ZombieNestsPiggyBankData& bank) {
        // Active while some bank holds an amount the player has not been shown;
        // MarkPiggyBankAsSeen makes the two values equal.
        return bank.collectedMutagen != bank.lastSeenCollectedMutagen;
    });
}

int ZombieNestsPiggyBankService::GetTotalMutagen() {
    // Summed in a wider type and clamped at the end, so many full banks cannot overflow the int
    // result.
    long long total = 0;
    for (const ZombieNestsPiggyBankData& bank : Banks()) {
        total += bank.collectedMutagen;
    }
    return static_cast<int>(std::clamp<long long>(total, 0, std::numeric_limits<int>::max()));
}

void ZombieNestsPiggyBankService::SetPurchaseInProgressNumber(int piggyBankNumber) {
    // Kept in the save data and not in a member, so a stored purchase number can still be read
    // after a restart.
    saves_.GetZombieNestsSaveData().PiggyBankPurchaseInProgressNumber = piggyBankNumber;
}

void ZombieNestsPiggyBankService::ClearPurchaseInProgressNumber() {
    // 0 means that no purchase is under way; bank numbers start at 1.
    SetPurchaseInProgressNumber(0);
}

int ZombieNestsPiggyBankService::GetPurchaseInProgressNumber() {
    return saves_.GetZombieNestsSaveData().PiggyBankPurchaseInProgressNumber;
}

int ZombieNestsPiggyBankService::GetFullPiggyBanksAmount() {
    return static_cast<int>(std::ranges::count_if(Banks(), [this](const auto& bank) {
        return bank.collectedMutagen == GetCapacity(bank.number);
    }));
}

}  // namespace game
