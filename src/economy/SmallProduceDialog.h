#pragma once

#include "ui/core/Dialog.h"

namespace game {

// The small producer dialog; created free by the UI factory, outside the UI manager's registry.
class SmallProduceDialog final : public Dialog {};

}  // namespace game
