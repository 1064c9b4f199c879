#pragma once

#include "ui/core/Dialog.h"

namespace game {

// The battle-pass screen, not built yet: the music follows it opening and closing.
class BattlepassDialog final : public Dialog {};

}  // namespace game
