#pragma once

#include <set>
#include <string>

#include "economy/converters/IConverterBalance.h"
#include "engine/di/Declarations.h"

namespace game {

class IConfigsService;
class ICheckpointService;
class IInventory;

// Reads every answer from the remote configuration in place at the call, so a remote change
// applies at once. Remote values never divide or run backwards: a ratio or interval of 0 or
// less reads 0 (nothing converts or is made), a multiplier or first duration below 1 its
// default, a limit below 0 reads 0; each bad value is logged once.
class ConverterBalance final : public IConverterBalance {
public:
    static constexpr const char* FIRST_TIME_USED_CONVERTER = "FIRST_TIME_USED_CONVERTER";

    using Deps = engine::Deps<IConfigsService, IInventory, ICheckpointService>;
    using Contracts = engine::Contracts<IConverterBalance>;

    ConverterBalance(IConfigsService& configsService, IInventory& inventory,
                     ICheckpointService& checkpointService);

    int GetProduceInterval(const std::string& identifier) override;
    int GetProduceLimit(const std::string& identifier) override;
    int GetConversionDuration(const std::string& identifier, int convertResourceAmount) override;
    int GetResourceConversionRatio(const std::string& identifier) override;
    float GetDefaultResourceConvertedValue(const ResourceConverterConfig& config) override;
    std::string GetAnalyticsKey(const std::string& identifier) override;

    // Whether the first claim of any converter has happened.
    bool IsFirstTimeConverterUsed();

private:
    int AtLeast(const char* setting, int value, int lowest, int fallback);

    IConfigsService& configsService_;
    IInventory& inventory_;
    ICheckpointService& checkpointService_;
    std::set<std::string> reported_;
};

}  // namespace game
