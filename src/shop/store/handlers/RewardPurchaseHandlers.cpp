/*
 * Pays out reward packs, gems and piggy banks when a store purchase is granted. Gems and mutagen
 * go straight into an inventory resource through a shared helper, while packs go through the
 * reward service. For a piggy bank, RequestPayload writes the bank's number into the request and
 * the two-argument HandlePurchase reads it back at the grant. A grant that can't be worked out
 * throws before anything is added.
 */
#include "shop/store/handlers/RewardPurchaseHandlers.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>
#include <string>

#include "config/IConfigsService.h"
#include "config/records/StoreProductConfig.h"
#include "config/remote/RemoteGameConfig.h"
#include "economy/resources/IRewardService.h"
#include "engine/core/Log.h"
#include "foundation/contracts/config/StoreProductTypeNames.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/shop/IStoreSaveService.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/core/IZombieNestsPiggyBankService.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ZombieNestsData.h"
#include "shop/store/ProductSource.h"

namespace game {
namespace {

// Throws on an unknown key instead of dropping the grant, so the steps a caller has after it do
// not run.
void AddResource(IInventory& inventory, const std::string& key, int amount,
                 const std::string& source) {
    Resource* resource = inventory.GetResource(key);
    if (resource == nullptr) {
        throw std::runtime_error("The inventory has no resource " + key + " to grant");
    }
    resource->Add(amount, source);
}

// A bank number as a request carries it; none for anything else (an old or foreign payload).
std::optional<int> PayloadBankNumber(const std::string& payload) {
    // Nine digits reach at most 999999999, which fits a 32-bit int, so std::stoi below can't throw
    // for range.
    constexpr std::size_t kMostDigits = 9;
    // Digits only, so a sign, a space or a letter gives none. "12" gives 12, and "0" gives 0,
    // which the caller treats as no particular bank.
    if (payload.empty() || payload.size() > kMostDigits ||
        !std::all_of(payload.begin(), payload.end(),
                     [](unsigned char c) { return std::isdigit(c) != 0; })) {
        return std::nullopt;
    }
    return std::stoi(payload);
}

}  // namespace

void GrantRewardPurchaseHandler::HandlePurchase(const StoreProductConfig& config) {
    rewards_.GrantRewards(config.rewardPacks, ProductSource::GetSource(config.type));
}

void GemsPurchaseHandler::HandlePurchase(const StoreProductConfig& config) {
    const bool first = !saves_.IsProductPurchased(config.type);
    // Relies on the gem packs having consecutive enum values from Gems_01: that one gives index 0,
    // and a type two values later gives index 2, the third amount.
    const int index = static_cast<int>(config.type) - static_cast<int>(StoreProductTypeId::Gems_01);
    const std::vector<int>& amounts = configs_.RemoteGameConfig().shopBalance.hardCurrencyRewards;
    if (index < 0 || index > 5) {
        throw std::runtime_error("Unexpected StoreProductTypeId: " + EnumText(config.type) +
                                 " in GemsPurchaseHandler");
    }
    // The list comes from config and may be shorter than six entries, so its size is checked
    // before indexing; a zero or negative amount is refused as well.
    if (static_cast<std::size_t>(index) >= amounts.size() || amounts[index] <= 0) {
        throw std::runtime_error("GemsPurchaseHandler: the shop balance has no gems for " +
                                 EnumText(config.type));
    }
    // With an amount of 80, a pack not yet owned grants 160 and an owned one 80.
    const int amount = first ? amounts[index] * 2 : amounts[index];
    AddResource(inventory_, "currency_gems", amount, ProductSource::GetSource(config.type));
}

void PiggyBankPurchaseHandler::HandlePurchase(const StoreProductConfig& config) {
    // Without a payload the bank being bought, or else the selected one, is paid.
    HandlePurchase(config, std::string());
}

std::string PiggyBankPurchaseHandler::RequestPayload() {
    const int number = nests_.PiggyBank().GetPurchaseInProgressNumber();
    // An empty string stands for no purchase in progress, matching what the payload overload
    // accepts without a warning.
    return number >= 1 ? std::to_string(number) : std::string();
}

void PiggyBankPurchaseHandler::HandlePurchase(const StoreProductConfig& config,
                                              const std::string& payload) {
    IZombieNestsPiggyBankService& banks = nests_.PiggyBank();
    const std::optional<int> bought = PayloadBankNumber(payload);
    // An empty payload is normal and stays silent; a non-empty one that can't be read is logged,
    // cut to 32 characters, and then handled like an empty one.
    if (!payload.empty() && !bought) {
        engine::log::Warning("PiggyBankPurchaseHandler: unreadable payload \"" +
                             payload.substr(0, 32) + "\"; paying the bank being bought");
    }
    const int number = bought.value_or(banks.GetPurchaseInProgressNumber());
    // Bank numbers start at 1. A payload of "3" looks up bank 3 whatever is selected now, while 0
    // or less falls back to the selected bank.
    const ZombieNestsPiggyBankData* bank =
        number >= 1 ? banks.GetPiggyBankByNumber(number) : banks.SelectedPiggyBank();
    if (bank == nullptr) {
        throw std::runtime_error("PiggyBankPurchaseHandler: No piggy bank to purchase");
    }
    // The number is copied because the removal below may leave `bank` pointing at nothing.
    const int bankNumber = bank->number;
    // Paid before the removal: the amount is looked up by a bank that still exists, and if the
    // grant throws, both the bank and the in-progress number are kept.
    AddResource(inventory_, "Mutagen", banks.GetMutagenAmount(bankNumber),
                ProductSource::GetSource(config.type));
    banks.RemovePiggyBank(bankNumber);
    banks.ClearPurchaseInProgressNumber();
}

}  // namespace game
