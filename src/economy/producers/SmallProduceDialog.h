#pragma once

#include "economy/producers/ProduceDialog.h"

namespace game {

// The small producer panel beside a producer, showing its units ready; created free by the UI
// factory, outside the UI manager's registry.
class SmallProduceDialog final : public ProduceDialog {
public:
    static void Describe(engine::Schema<SmallProduceDialog>& s);
};

}  // namespace game
