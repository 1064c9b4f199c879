/*
 * Reads the map type once and enters the matching play state: hubs and the tutorial zone lead to
 * harvesting, both driving types to driving, and an expedition to the state that builds its level
 * first.
 */
#include "flow/states/DecideGameModeState.h"

#include <stdexcept>

#include "flow/states/BuildExpeditionState.h"
#include "flow/states/DrivingState.h"
#include "flow/states/HarvestingState.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

DecideGameModeState::DecideGameModeState(IGameStateMachine& stateMachine,
                                         MapTypeProvider& mapTypeProvider)
    : stateMachine_(stateMachine), mapTypeProvider_(mapTypeProvider) {}

void DecideGameModeState::Enter() {
    const MapType mapType = mapTypeProvider_.MapType();
    switch (mapType) {
        case MapType::CampHub:
        case MapType::TutorialZone:
        case MapType::AirportHub:
        case MapType::WendriksIslandHub:
            stateMachine_.Enter<HarvestingState>();
            return;
        case MapType::Driving:
        case MapType::DrivingToCampHub:
            stateMachine_.Enter<DrivingState>();
            return;
        case MapType::Expedition:
            stateMachine_.Enter<BuildExpeditionState>();
            return;
        // Because of this default, compilers do not usually warn about an enumerator without a
        // case: a new map type builds, then throws here with its text until it is given one.
        default:
            throw std::runtime_error("DecideGameModeState: Unknown map type: " + EnumText(mapType));
    }
}

}  // namespace game
