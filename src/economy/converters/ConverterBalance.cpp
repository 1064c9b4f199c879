/*
 * Answers the converters' questions about intervals, limits, durations, ratios and the default
 * slider value, and picks analytics keys, mostly by comparing the identifier with fixed names.
 * Numbers from the remote configuration pass through AtLeast, which replaces and logs those that
 * are too low. GetDefaultResourceConvertedValue builds on GetResourceConversionRatio and the
 * inventory, while GetConversionDuration first asks the checkpoint service. The one thing
 * remembered between calls is which bad values were already logged.
 */
#include "economy/converters/ConverterBalance.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "config/IConfigsService.h"
#include "config/records/ConverterConfig.h"
#include "engine/core/Log.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "persistence/records/Resource.h"

namespace game {
namespace {

constexpr int DEFAULT_FIRST_DURATION = 3;
constexpr int DEFAULT_TIME_MULTIPLIER = 10;

}  // namespace

ConverterBalance::ConverterBalance(IConfigsService& configsService, IInventory& inventory,
                                   ICheckpointService& checkpointService)
    : configsService_(configsService),
      inventory_(inventory),
      checkpointService_(checkpointService) {}

// Returns the value when it reaches the lowest allowed one, else the fallback, which may itself
// lie below that bound. With lowest 1 and fallback 0, a remote -4 gives 0, a result that callers
// must check for before they divide by it.
int ConverterBalance::AtLeast(const char* setting, int value, int lowest, int fallback) {
    if (value >= lowest) {
        return value;
    }
    const std::string report = std::string(setting) + "=" + std::to_string(value);
    // The key joins setting and value, so "gasProduceInterval=-1" is logged once however often it
    // is read, while a later change to -2 is logged again.
    if (reported_.insert(report).second) {
        engine::log::Error("[ConverterBalance] Remote setting " + std::string(setting) + " is " +
                           std::to_string(value) + ", using " + std::to_string(fallback));
    }
    return fallback;
}

int ConverterBalance::GetProduceInterval(const std::string& identifier) {
    const RemoteGameConfig& remote = configsService_.RemoteGameConfig();
    if (identifier == "CrudeOil") {
        return AtLeast("oilProduceInterval", remote.oilProduceInterval, 1, 0);
    }
    if (identifier == "Gas") {
        return AtLeast("gasProduceInterval", remote.gasProduceInterval, 1, 0);
    }
    return AtLeast("defaultProduceInterval", remote.defaultProduceInterval, 1, 0);
}

// Unlike an interval, a limit of 0 is valid and passes without a log entry; -1 is logged and read
// as 0.
int ConverterBalance::GetProduceLimit(const std::string& identifier) {
    const RemoteGameConfig& remote = configsService_.RemoteGameConfig();
    if (identifier == "CrudeOil") {
        return AtLeast("oilResourceLimit", remote.oilResourceLimit, 0, 0);
    }
    if (identifier == "Gas") {
        return AtLeast("gasResourceLimit", remote.gasResourceLimit, 0, 0);
    }
    return AtLeast("defaultProduceLimit", remote.defaultProduceLimit, 0, 0);
}

bool ConverterBalance::IsFirstTimeConverterUsed() {
    return checkpointService_.IsCheckpointCompleted(FIRST_TIME_USED_CONVERTER);
}

int ConverterBalance::GetConversionDuration(const std::string&, int convertResourceAmount) {
    const RemoteGameConfig& remote = configsService_.RemoteGameConfig();
    // Until the first-use checkpoint is completed, the duration is a fixed one and the amount has
    // no influence on it.
    if (!IsFirstTimeConverterUsed()) {
        return AtLeast("firstTimeConverterUsedDuration", remote.firstTimeConverterUsedDuration, 1,
                       DEFAULT_FIRST_DURATION);
    }
    const std::int64_t multiplier = AtLeast(
        "conversionTimeMultiplier", remote.conversionTimeMultiplier, 1, DEFAULT_TIME_MULTIPLIER);
    // The 64-bit multiplier keeps the product from overflowing int: 300,000,000 units times 10
    // give 3,000,000,000, which the next line cuts to 2,147,483,647. A negative amount counts as 0
    // and gives a duration of 0.
    const std::int64_t duration = std::max(0, convertResourceAmount) * multiplier;
    return static_cast<int>(std::min<std::int64_t>(duration, std::numeric_limits<int>::max()));
}

int ConverterBalance::GetResourceConversionRatio(const std::string& identifier) {
    const RemoteGameConfig& remote = configsService_.RemoteGameConfig();
    if (identifier == "Wood") {
        return AtLeast("convertWoodToWoodenPlanksRatio", remote.convertWoodToWoodenPlanksRatio, 1,
                       0);
    }
    if (identifier == "Metal") {
        return AtLeast("convertMetalToMetalPartsRatio", remote.convertMetalToMetalPartsRatio, 1, 0);
    }
    if (identifier == "CrudeOil") {
        return AtLeast("convertOilToGasRatio", remote.convertOilToGasRatio, 1, 0);
    }
    if (identifier == "Electronic parts") {
        return AtLeast("convertElectronicPartsToCoil", remote.convertElectronicPartsToCoil, 1, 0);
    }
    if (identifier == "Plastic") {
        return AtLeast("convertPlasticToPolyester", remote.convertPlasticToPolyester, 1, 0);
    }
    if (identifier == "Cement") {
        return AtLeast("convertCementToConcrete", remote.convertCementToConcrete, 1, 0);
    }
    // An identifier without its own branch gets the shared ratio and an error on each call, since
    // this message does not go through reported_.
    const int ratio = AtLeast("convertDefaultRatio", remote.convertDefaultRatio, 1, 0);
    engine::log::Error("No conversion ratio for " + identifier +
                       ", using default ratio: " + std::to_string(ratio));
    return ratio;
}

float ConverterBalance::GetDefaultResourceConvertedValue(const ResourceConverterConfig& config) {
    const int ratio = GetResourceConversionRatio(config.Identifier());
    // A ratio of 0 means nothing converts; leaving here keeps the division below from dividing by
    // zero.
    if (ratio == 0) {
        return 0.5F;
    }
    const Resource* held = inventory_.GetResource(config.Identifier());
    const int units = (held != nullptr ? held->Amount() : 0) / ratio;
    // Up to three units the slider offers them all, then three, then half.
    const float value = static_cast<float>(units) * 0.5F > 3.0F
                            ? 0.5F
                            : (units == 0 ? 1.0F : 3.0F / static_cast<float>(units));
    return std::clamp(value, 0.0F, 1.0F);
}

std::string ConverterBalance::GetAnalyticsKey(const std::string& identifier) {
    if (identifier == "Gas") {
        return "AD_REWARDED_PRODUCE_GAS_SKIP";
    }
    if (identifier == "CrudeOil") {
        return "AD_REWARDED_PRODUCE_OIL_SKIP";
    }
    return "AD_REWARDED_PRODUCE_SKIP";
}

}  // namespace game
