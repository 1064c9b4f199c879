#pragma once

#include "ui/core/Dialog.h"

namespace game {

// The daily-challenges screen, not built yet: the music follows it opening and closing.
class DailyChallengeDialog final : public Dialog {};

}  // namespace game
