#pragma once

#include <string>

namespace game {

class ResourceConverterConfig;

// Intervals, limits, ratios and durations of the converters, read from the remote configuration
// at each call.
class IConverterBalance {
public:
    virtual ~IConverterBalance() = default;
    // Seconds per unit; 0 produces nothing.
    virtual int GetProduceInterval(const std::string& identifier) = 0;
    virtual int GetProduceLimit(const std::string& identifier) = 0;
    virtual int GetConversionDuration(const std::string& identifier, int convertResourceAmount) = 0;
    // Input units per output unit; 0 converts nothing.
    virtual int GetResourceConversionRatio(const std::string& identifier) = 0;
    // Where the amount slider starts, in [0, 1].
    virtual float GetDefaultResourceConvertedValue(const ResourceConverterConfig& config) = 0;
    // The rewarded-ad placement of a producer's skip.
    virtual std::string GetAnalyticsKey(const std::string& identifier) = 0;
};

}  // namespace game
