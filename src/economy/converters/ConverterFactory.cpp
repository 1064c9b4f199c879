/*
 * Turns a converter config into a converter with a fitting skip strategy, choosing both by the
 * config's run-time type. CreateConverter first turns down null configs and those without
 * resources, then asks CreateSkipStrategy, then makes the converter and hands the strategy to it.
 * The facade is passed as an explicit argument, while the instantiator of the current scene
 * supplies the other collaborators.
 */
#include "economy/converters/ConverterFactory.h"

#include "config/IConfigsService.h"
#include "config/records/ConverterConfig.h"
#include "economy/converters/AutoProduceConverterSkipStrategy.h"
#include "economy/converters/IConverterFacade.h"
#include "economy/converters/ProduceConverter.h"
#include "economy/converters/ProduceConverterSkipStrategy.h"
#include "economy/converters/ResourceConverter.h"
#include "economy/converters/ResourceConverterSkipStrategy.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/shop/IPaidSkipDialogs.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/scenes/InstantiatorProvider.h"

namespace game {
namespace {

// Accepts null, since CreateConverter reports a missing config through it.
void LogNotFound(const ConverterConfig* config) {
    engine::log::Error("Converter config with identifier " +
                       (config != nullptr ? config->name : std::string("null")) + " not found");
}

// A machine without its resources would have no record key or nothing to pay out.
bool HasResources(const ConverterConfig& config) {
    if (const auto* resource = dynamic_cast<const ResourceConverterConfig*>(&config)) {
        return resource->convertFrom.Get() != nullptr && resource->convertTo.Get() != nullptr;
    }
    if (const auto* produce = dynamic_cast<const ProduceConverterConfig*>(&config)) {
        return produce->resourceToProduce.Get() != nullptr;
    }
    // Other kinds pass here and are turned down later by CreateSkipStrategy, which logs them.
    return true;
}

}  // namespace

ConverterFactory::ConverterFactory(InstantiatorProvider& instantiatorProvider)
    : instantiatorProvider_(instantiatorProvider) {}

// A null result also tells CreateConverter that the kind of config is not supported, so a new
// config type needs a branch here as well as there. Callers get a new strategy on each call; none
// is shared between converters by this factory.
std::shared_ptr<IConverterSkipStrategy> ConverterFactory::CreateSkipStrategy(
    IConverterFacade& converterFacade, const ConverterConfig& config) {
    engine::IInstantiator& instantiator = instantiatorProvider_.Instantiator();
    // Passed by hand because ConverterFacade calls the factory from its own constructor, when the
    // facade is not yet finished and could not be supplied by injection.
    const auto facade = engine::ExtraArg::ByRef<IConverterFacade>(converterFacade);
    if (dynamic_cast<const ResourceConverterConfig*>(&config) != nullptr) {
        return instantiator.Instantiate<ResourceConverterSkipStrategy>(facade);
    }
    if (const auto* produce = dynamic_cast<const ProduceConverterConfig*>(&config)) {
        // Both kinds of producer become a ProduceConverter; in this factory the flag decides just
        // which skip strategy it gets.
        if (produce->isAutomatized) {
            return instantiator.Instantiate<AutoProduceConverterSkipStrategy>(facade);
        }
        return instantiator.Instantiate<ProduceConverterSkipStrategy>(facade);
    }
    LogNotFound(&config);
    return nullptr;
}

// A refused config gives null after a log entry, and ConverterFacade then goes on with the next
// one, so one bad config does not stop the others.
std::unique_ptr<IConverter> ConverterFactory::CreateConverter(
    IConverterFacade& converterFacade, std::shared_ptr<const ConverterConfig> config) {
    if (config == nullptr) {
        LogNotFound(nullptr);
        return nullptr;
    }
    if (!HasResources(*config)) {
        engine::log::Error("Converter config " + config->name +
                           " names no resources; it is skipped");
        return nullptr;
    }
    auto skipStrategy = CreateSkipStrategy(converterFacade, *config);
    if (skipStrategy == nullptr) {
        return nullptr;
    }
    engine::IInstantiator& instantiator = instantiatorProvider_.Instantiator();
    const auto facade = engine::ExtraArg::ByRef<IConverterFacade>(converterFacade);
    // The cast pointer shares ownership with config, so the config lives at least as long as a
    // converter that holds the pointer.
    if (auto resource = std::dynamic_pointer_cast<const ResourceConverterConfig>(config)) {
        return instantiator.Instantiate<ResourceConverter>(facade, std::move(resource),
                                                           std::move(skipStrategy));
    }
    // This cast cannot give null: resource configs have returned above, and for kinds other than
    // producers CreateSkipStrategy gave null.
    return instantiator.Instantiate<ProduceConverter>(
        facade, std::dynamic_pointer_cast<const ProduceConverterConfig>(config),
        std::move(skipStrategy));
}

}  // namespace game
