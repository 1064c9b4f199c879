/*
 * Assembles a piece from a request and the links its caller has already looked up, drawing an id
 * when none is given.
 */
#include "items/equipment/EquipmentCreation.h"

#include <cstdint>

#include "engine/math/Guid.h"
#include "engine/random/Random.h"

namespace game {

std::string NewEquipmentId() {
    // Four 16-bit draws fill one 64-bit word, the first ending in the highest bits. Changing their
    // number or order changes the ids of a seeded run.
    return engine::Guid::NewGuid([] {
               std::uint64_t word = 0;
               for (int part = 0; part < 4; ++part) {
                   word = (word << 16) |
                          static_cast<std::uint64_t>(engine::Random::RangeInclusive(0, 0xFFFF));
               }
               return word;
           })
        .ToString();
}

Equipment CreateEquipment(const EquipmentCreation& request,
                          std::shared_ptr<const EquipmentConfig> config,
                          std::shared_ptr<const TokenResourceConfig> token) {
    Equipment piece;
    // An id that is present but empty is kept.
    piece.ID = request.id ? *request.id : NewEquipmentId();
    piece.configId = request.configId;
    piece.quality = request.quality;
    piece.upgradeLevel = request.upgradeLevel;
    piece.isNew = true;
    piece.SetConfig(std::move(config));
    piece.SetToken(std::move(token));
    return piece;
}

}  // namespace game
