#pragma once

#include "engine/scene/Component.h"
#include "nests/ui/PiggyBankWidget.h"

namespace game {

// The nests map's area widgets, handed out by the UI widget pool.
class ZombieNestsAreaWidget final : public engine::Component {};

}  // namespace game
