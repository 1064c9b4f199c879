#pragma once

#include "config/records/TrinketConfig.h"
#include "engine/schema/Schema.h"
#include "items/trinkets/TrinketUpgradeResults.h"
#include "ui/core/Widget.h"

namespace game {

// One page of the enhancer dialog; the dialog forwards the selection and upgrades to the page
// shown.
class TrinketBasePage : public Widget {
public:
    static void Describe(engine::Schema<TrinketBasePage>&) {}

    virtual void Open() = 0;
    virtual void SelectTrinket(TrinketType type) = 0;
    virtual void SelectCharm(TrinketType type, int charmIndex) = 0;
    virtual void OnUpgrade(TrinketType type, const ITrinketUpgradeResult& result) = 0;
    virtual void Close() = 0;
};

}  // namespace game
