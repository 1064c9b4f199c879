/*
 * Declares the single object through which other code reaches the converters, their balance and
 * their info, and hears of their changes. The Handle methods take a converter's report and raise
 * the matching event, so listeners can subscribe here instead of at single converters. Converter
 * pointers handed out stay owned by the facade and must not be used after it is gone.
 */
#pragma once

#include <memory>
#include <vector>

#include "economy/converters/IConverterFacade.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"

namespace game {

class IConfigsService;
class IConverterFactory;

// Owns the scene's converters, made once in database order when the scene starts, and steps
// them on every fixed step. A configuration that makes no converter, or whose identifier an
// earlier one took (both would share one saved record), is skipped.
class ConverterFacade final : public IConverterFacade,
                              public engine::IFixedTickable,
                              public engine::IDisposable {
public:
    using Deps =
        engine::Deps<IConverterFactory, IConfigsService, IConverterBalance, IConvertersInfo>;
    using Contracts =
        engine::Contracts<IConverterFacade, engine::IFixedTickable, engine::IDisposable>;

    ConverterFacade(IConverterFactory& converterFactory, IConfigsService& configsService,
                    IConverterBalance& balance, IConvertersInfo& convertersInfo);
    ~ConverterFacade() override;

    IConverterBalance& Balance() override { return balance_; }
    IConvertersInfo& ConvertersInfo() override { return convertersInfo_; }
    // Follows the database order. The list is filled during construction and not changed
    // afterwards, so it can be walked while converters are being processed.
    const std::vector<IConverter*>& Converters() const override { return converters_; }
    using IConverterFacade::GetConverter;
    IConverter* GetConverter(const ConverterConfig& config) override;
    bool IsNotificationActive() override;

    engine::Event<IConverter&>& OnConverterCompleted() override { return onCompleted_; }
    engine::Event<IConverter&>& OnConvertedClaimed() override { return onClaimed_; }
    engine::Event<IConverter&>& OnConverterCancelled() override { return onCancelled_; }
    // These three pass the converter straight to their event. Nothing is checked or remembered, so
    // a repeated call is announced again.
    void HandleConverterCompleted(IConverter& converter) override { onCompleted_.Raise(converter); }
    void HandleConverterClaimed(IConverter& converter) override { onClaimed_.Raise(converter); }
    void HandleConverterCanceled(IConverter& converter) override { onCancelled_.Raise(converter); }

    void FixedTick() override;
    void Dispose() override;

private:
    void Register();
    const IConverter* FindByIdentifier(const std::string& identifier) const;

    IConverterFactory& converterFactory_;
    IConfigsService& configsService_;
    IConverterBalance& balance_;
    IConvertersInfo& convertersInfo_;
    // Declared before the events, so destroyed after them: a converter's own destructor must not
    // raise one. Dispose, which the destructor runs first, still finds the events alive.
    std::vector<std::unique_ptr<IConverter>> owned_;
    // Points to the objects in owned_, at the same positions; a change to one list needs the same
    // change in the other.
    std::vector<IConverter*> converters_;
    engine::Event<IConverter&> onCompleted_;
    engine::Event<IConverter&> onClaimed_;
    engine::Event<IConverter&> onCancelled_;
    bool disposed_ = false;
};

}  // namespace game
