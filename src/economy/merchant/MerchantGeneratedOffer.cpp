/*
 * Gives an offer's saved key, resource first; the string is empty when there is no key to save.
 */
#include "economy/merchant/MerchantGeneratedOffer.h"

#include "config/records/ResourceConfigs.h"

namespace game {

std::string MerchantGeneratedOffer::SavedKey() const {
    if (resourceConfig != nullptr) {
        return resourceConfig->key;
    }
    return equipment ? equipment->configId.value_or("") : std::string();
}

}  // namespace game
