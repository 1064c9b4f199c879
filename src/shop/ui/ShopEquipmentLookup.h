#pragma once

#include <string>

namespace game {

class EquipmentConfig;
class IConfigsService;

// The database's equipment model of the id, or null (no configuration, no database or an id it
// does not hold).
const EquipmentConfig* FindShopEquipment(const IConfigsService* configs, const std::string& id);

}  // namespace game
