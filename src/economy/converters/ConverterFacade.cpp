/*
 * Builds one converter for each usable database config, then finds, ticks and disposes them as a
 * group. The constructor runs Register, which passes the configs to the factory in database order
 * and stores what comes back. Lookups, ticks and the notification check then walk the same list.
 * Dispose runs at most once, whether called from outside or by the destructor.
 */
#include "economy/converters/ConverterFacade.h"

#include <algorithm>

#include "config/IConfigsService.h"
#include "economy/converters/IConverterFactory.h"
#include "engine/time/Time.h"

namespace game {

ConverterFacade::ConverterFacade(IConverterFactory& converterFactory,
                                 IConfigsService& configsService, IConverterBalance& balance,
                                 IConvertersInfo& convertersInfo)
    : converterFactory_(converterFactory),
      configsService_(configsService),
      balance_(balance),
      convertersInfo_(convertersInfo) {
    // Done in the body because Register hands *this to the factory and fills the lists, which must
    // be initialised by then.
    Register();
}

ConverterFacade::~ConverterFacade() {
    Dispose();
}

void ConverterFacade::Register() {
    const auto database = configsService_.Database();
    if (!database) {
        engine::log::Error("[ConverterFacade] No database: the scene has no converters");
        return;
    }
    for (const auto& entry : database->converterConfigs.items) {
        const auto& config = entry.Shared();
        if (config != nullptr) {
            // The first config with an identifier wins: if two yield "Gas", the later one is
            // logged and not made. A null config passes by this check and goes to the factory,
            // which logs it and returns null.
            if (const IConverter* taken = FindByIdentifier(config->Identifier())) {
                engine::log::Error("[ConverterFacade] Converter config " + config->name +
                                   " skipped: " + taken->Config().name +
                                   " already has the identifier " + config->Identifier());
                continue;
            }
        }
        if (auto converter = converterFactory_.CreateConverter(*this, config)) {
            // The raw pointer is taken before the move below, which leaves converter null.
            converters_.push_back(converter.get());
            owned_.push_back(std::move(converter));
        }
    }
}

const IConverter* ConverterFacade::FindByIdentifier(const std::string& identifier) const {
    const auto found = std::find_if(converters_.begin(), converters_.end(), [&](IConverter* c) {
        return c->Config().Identifier() == identifier;
    });
    return found != converters_.end() ? *found : nullptr;
}

IConverter* ConverterFacade::GetConverter(const ConverterConfig& config) {
    // Matches by Equals on the config, not by identifier as FindByIdentifier does. An unknown
    // config gives null, which the caller must handle.
    const auto found = std::find_if(converters_.begin(), converters_.end(),
                                    [&](IConverter* c) { return c->Config().Equals(config); });
    if (found == converters_.end()) {
        engine::log::Error("Converter of type " + config.name + " not found");
        return nullptr;
    }
    return *found;
}

bool ConverterFacade::IsNotificationActive() {
    return std::any_of(converters_.begin(), converters_.end(),
                       [](IConverter* c) { return c->IsCompleted(); });
}

void ConverterFacade::FixedTick() {
    // One reading serves the whole loop, so the converters advance by the same step.
    float deltaTime = engine::Time::UnscaledDeltaTime();
    for (IConverter* converter : converters_) {
        converter->Process(deltaTime);
    }
}

void ConverterFacade::Dispose() {
    if (disposed_) {
        return;
    }
    // Set before the loop, so a second call does nothing, even one made while a converter is being
    // disposed.
    disposed_ = true;
    for (IConverter* converter : converters_) {
        if (auto* disposable = dynamic_cast<engine::IDisposable*>(converter)) {
            disposable->Dispose();
        }
    }
}

}  // namespace game
