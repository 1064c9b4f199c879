/*
 * Finds an equipment model by its id in the configuration database; a missing link anywhere on the
 * way gives null, so callers must check the result.
 */
#include "shop/ui/ShopEquipmentLookup.h"

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"

namespace game {

const EquipmentConfig* FindShopEquipment(const IConfigsService* configs, const std::string& id) {
    const auto database = configs != nullptr ? configs->Database() : nullptr;
    if (database == nullptr) {
        return nullptr;
    }
    const auto found = database->cachedEquipmentConfigs.find(id);
    return found != database->cachedEquipmentConfigs.end() ? found->second : nullptr;
}

}  // namespace game
