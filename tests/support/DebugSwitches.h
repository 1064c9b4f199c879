#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "foundation/contracts/debug/DebugDialog.h"

namespace test_support {

// A general debug tab's switches, set by the test, registered with the panel's flags while
// it lives; its world goes with it, so the flags read their absent values again.
class DebugSwitches {
public:
    class Tab : public engine::Component, public game::IDebugGeneralSwitches {
    public:
        bool ForceRewards() const override { return forceRewards; }
        bool ToggleRagdolls() const override { return ragdolls; }
        bool IsObjectiveCameraPanSkipEnabled() const override { return panSkip; }

        bool forceRewards = false;
        bool ragdolls = true;
        bool panSkip = false;
    };

    DebugSwitches() : tab_(*world_.CreateGameObject("DebugTabGeneral")->AddComponent<Tab>()) {
        game::DebugDialog::debugTabGeneral = engine::Ref<game::IDebugGeneralSwitches>(&tab_);
    }
    ~DebugSwitches() { game::DebugDialog::debugTabGeneral.Reset(); }
    DebugSwitches(const DebugSwitches&) = delete;
    DebugSwitches& operator=(const DebugSwitches&) = delete;

    Tab* operator->() { return &tab_; }

private:
    engine::World world_;
    Tab& tab_;
};

}  // namespace test_support
