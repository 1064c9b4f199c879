/*
 * Names the members of a race bot class for the schema used to read the remote JSON.
 */
#include "config/remote/RaceEventBotData.h"

namespace game {

void RaceEventBotData::Describe(engine::Schema<RaceEventBotData>& schema) {
    CONFIG_MEMBER(schema, RaceEventBotData, typeId);
    CONFIG_MEMBER(schema, RaceEventBotData, minGatherPercentPerEvent);
    CONFIG_MEMBER(schema, RaceEventBotData, maxGatherPercentPerEvent);
}

}  // namespace game
