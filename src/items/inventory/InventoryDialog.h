#pragma once

#include "ui/core/Dialog.h"

namespace game {

// The inventory screen, not built yet: the music follows it opening and closing.
class InventoryDialog final : public Dialog {};

}  // namespace game
