#pragma once

#include <string>
#include <string_view>

#include "engine/di/Declarations.h"
#include "foundation/contracts/platform/ICurrencyEvents.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "platform/sdk/VantrelManager.h"

namespace game {

// The injectable face of the SDK manager for game services.
class VantrelWrapper final : public IVantrelWrapper, public ICurrencyEvents {
public:
    using Deps = engine::Deps<VantrelManager>;
    using Contracts = engine::Contracts<IVantrelWrapper, ICurrencyEvents>;

    explicit VantrelWrapper(VantrelManager& manager) : manager_(manager) {}

    bool Initialized() const override { return manager_.Initialized(); }
    int GetServerTime() override { return manager_.GetServerTime(); }
    const VantrelInfo* GetVantrelInfo() const override { return manager_.Info(); }

    // Sent with the stored level and stage.
    void SoftIncome(int amount, int total, std::string_view place) override {
        SendCurrency("soft_income", amount, total, place);
    }
    void SoftOutcome(int amount, int total, std::string_view place) override {
        SendCurrency("soft_outcome", amount, total, place);
    }
    void HardIncome(int amount, int total, std::string_view place) override {
        SendCurrency("hard_income", amount, total, place);
    }
    void HardOutcome(int amount, int total, std::string_view place) override {
        SendCurrency("hard_outcome", amount, total, place);
    }

private:
    // The context as the SDK's other events write theirs: no spaces, the text unescaped.
    void SendCurrency(const char* event, int amount, int total, std::string_view place) {
        manager_.SendEvent(event, "{\"amount\":" + std::to_string(amount) +
                                      ",\"total\":" + std::to_string(total) + ",\"place\":\"" +
                                      std::string(place) + "\"}");
    }

    VantrelManager& manager_;
};

}  // namespace game
