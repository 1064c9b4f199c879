#pragma once

namespace game {

class IConfigsService;
class MapTypeProvider;

// Cloud saves are offered in the hubs and the tutorial zone, unless the remote configuration
// switched them off.
bool CloudEnabledHere(const MapTypeProvider& mapTypeProvider, IConfigsService& configsService);

}  // namespace game
