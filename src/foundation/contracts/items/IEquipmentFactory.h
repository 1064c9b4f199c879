#pragma once

#include <optional>
#include <string>

namespace game {

struct Equipment;
struct QualityGrade;

// The one maker of equipment: it applies a kind's excluded qualities and links the
// configuration and token. What it makes reaches the inventory only through the caller.
class IEquipmentFactory {
public:
    virtual ~IEquipmentFactory() = default;
    // None, logged, for a configuration id the database does not hold. Without an id the piece
    // gets a fresh one.
    virtual std::optional<Equipment> CreateEquipment(const std::string& configId,
                                                     const QualityGrade& quality, int upgradeLevel,
                                                     const std::optional<std::string>& id) = 0;
    // The lowest quality (at grade I) and, within it, the lowest level at which the kind's
    // combat power lies strictly within 100 of targetCP; none without a player or a fit.
    virtual std::optional<Equipment> CreateEquipmentByTargetCP(const std::string& itemConfigId,
                                                               int targetCP) = 0;
};

}  // namespace game
