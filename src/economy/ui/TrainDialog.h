#pragma once

#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace game {

// The dialogs of trade offers: the trader's, and the train's own instance. Whether the train's
// is open and its closed event are what the train reads.
class TraderDialog : public Dialog {
public:
    static void Describe(engine::Schema<TraderDialog>&) {}
};
class TrainDialog final : public TraderDialog {
public:
    static void Describe(engine::Schema<TrainDialog>&) {}
};

}  // namespace game
