#pragma once

#include "engine/scene/Component.h"

namespace game {

// The nests map's area widgets and the piggy-bank card, handed out by the UI widget pool.
class ZombieNestsAreaWidget final : public engine::Component {};
class PiggyBankWidget final : public engine::Component {};

}  // namespace game
