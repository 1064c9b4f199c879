#pragma once

#include <string_view>

#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/platform/ICurrencyEvents.h"
#include "tests/support/ToolLevelStub.h"

namespace game::economy_test {

struct QuietCurrencyEvents : ICurrencyEvents {
    ~QuietCurrencyEvents() override;
    void SoftIncome(int, int, std::string_view) override {}
    void SoftOutcome(int, int, std::string_view) override {}
    void HardIncome(int, int, std::string_view) override {}
    void HardOutcome(int, int, std::string_view) override {}
};

struct FirstTool : public test_support::ToolLevelStub {
    ~FirstTool() override;
    int GetToolLevel() override { return 1; }
    bool IsMaxLevel() override { return false; }
};

}  // namespace game::economy_test
