/*
 * Turns the map type into the next state of the flow. The provider is asked once per entry, and
 * each listed type leads to exactly one transition: hubs and the tutorial zone to harvesting, the
 * two driving types to driving, an expedition to its building state.
 */
#include "foundation/states/DecideGameModeState.h"

#include <stdexcept>

#include "foundation/states/DrivingState.h"
#include "foundation/states/HarvestingState.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/PlaceholderStates.h"
#include "foundation/utils/EnumInfo.h"
#include "persistence/neighbours/MapTypeProvider.h"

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
        // A type without a case ends in an exception that carries its text, and no transition is
        // made. A new MapType therefore needs a case above before its scenes can be played.
        default:
            throw std::runtime_error("DecideGameModeState: Unknown map type: " + EnumText(mapType));
    }
}

}  // namespace game
