#pragma once

#include <string_view>

namespace game {

// The maker SDK's coin and gem flow events: amount changed, total held before, and where.
class ICurrencyEvents {
public:
    virtual ~ICurrencyEvents() = default;
    virtual void SoftIncome(int amount, int total, std::string_view place) = 0;
    virtual void SoftOutcome(int amount, int total, std::string_view place) = 0;
    virtual void HardIncome(int amount, int total, std::string_view place) = 0;
    virtual void HardOutcome(int amount, int total, std::string_view place) = 0;
};

}  // namespace game
