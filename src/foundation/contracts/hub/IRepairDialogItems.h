#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace game {

// One requirement row of a building's repair dialog.
struct RepairItemState {
    std::string key;
    bool isCompleted = false;
};

// A repair dialog as the buttons placed inside it and the objective panel read it.
class IRepairDialogItems {
public:
    virtual ~IRepairDialogItems() = default;
    // Raised each time the dialog opens.
    virtual engine::Event<>& OnOpened() = 0;
    // Raised whenever one of its rows reports an update.
    virtual engine::Event<>& OnResourceGain() = 0;
    // Its requirement rows, in order.
    virtual std::vector<RepairItemState> RepairItems() const = 0;
};

}  // namespace game
