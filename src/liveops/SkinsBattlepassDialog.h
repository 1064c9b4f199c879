#pragma once

#include "ui/core/Dialog.h"

namespace game {

// The skins battle-pass screen, not built yet: the music follows it opening and closing.
class SkinsBattlepassDialog final : public Dialog {};

}  // namespace game
