#pragma once

#include "ui/core/Dialog.h"

namespace game {

// The shop screen, not built yet: the music follows it opening and closing.
class ShopDialog final : public Dialog {};

}  // namespace game
