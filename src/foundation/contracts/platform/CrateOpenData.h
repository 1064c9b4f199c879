#pragma once

namespace game {

// One crate request opened: the crate kind and payment kind by their record numbers, the
// crates opened and what was spent on them.
struct CrateOpenData {
    int crateType = 0;
    int paymentType = 0;
    int openedCrates = 0;
    int spentResources = 0;
};

}  // namespace game
