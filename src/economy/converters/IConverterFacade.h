#pragma once

#include <string>
#include <vector>

#include "config/records/ConverterConfig.h"
#include "economy/converters/IConverter.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/di/TypeName.h"

namespace game {

class IConverterBalance;
class IConvertersInfo;

// The scene's converters, in database order, and their completion, claim and cancel events.
class IConverterFacade {
public:
    virtual ~IConverterFacade() = default;

    virtual IConverterBalance& Balance() = 0;
    virtual IConvertersInfo& ConvertersInfo() = 0;
    virtual const std::vector<IConverter*>& Converters() const = 0;
    // The first converter whose configuration equals this one; null (logged) when none does.
    virtual IConverter* GetConverter(const ConverterConfig& config) = 0;
    virtual bool IsNotificationActive() = 0;

    virtual engine::Event<IConverter&>& OnConverterCompleted() = 0;
    virtual engine::Event<IConverter&>& OnConvertedClaimed() = 0;
    virtual engine::Event<IConverter&>& OnConverterCancelled() = 0;
    virtual void HandleConverterCompleted(IConverter& converter) = 0;
    virtual void HandleConverterClaimed(IConverter& converter) = 0;
    virtual void HandleConverterCanceled(IConverter& converter) = 0;

    // The first converter of kind T whose configuration equals this one.
    template <typename T>
    T* GetConverter(const ConverterConfig* config) {
        if (config == nullptr) {
            engine::log::Error("Given config " + engine::TypeName<T>() + " is null");
            return nullptr;
        }
        for (IConverter* converter : Converters()) {
            if (auto* typed = dynamic_cast<T*>(converter);
                typed != nullptr && converter->Config().Equals(*config)) {
                return typed;
            }
        }
        engine::log::Error("Converter for " + config->name + " not found");
        return nullptr;
    }
};

}  // namespace game
