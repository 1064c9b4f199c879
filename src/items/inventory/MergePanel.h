#pragma once

#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

// The inventory's merge panel, built only as far as the inventory asks it: merging equipment
// in the inventory is not offered yet, so nothing is ever mergeable.
class MergePanel final : public engine::Component {
public:
    static void Describe(engine::Schema<MergePanel>&) {}

    bool CheckForMergeables() const { return false; }
};

}  // namespace game
