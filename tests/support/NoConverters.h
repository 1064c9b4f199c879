/*
 * Presents an empty converter list and ignores completed, claimed and cancelled notices. The
 * handlers raise nothing; a test reaches listeners by raising `event`.
 */
#pragma once

#include <stdexcept>
#include <vector>

#include "economy/converters/IConverterFacade.h"

namespace test_support {

// A converter facade without converters: every lookup by configuration finds none.
class NoConverters : public game::IConverterFacade {
public:
    // Returns a reference, so there is no null to answer with; a test that gets here stops with an
    // exception, as it does in ConvertersInfo.
    game::IConverterBalance& Balance() override { throw std::logic_error("no balance"); }
    game::IConvertersInfo& ConvertersInfo() override { throw std::logic_error("no info"); }
    const std::vector<game::IConverter*>& Converters() const override { return converters; }
    game::IConverter* GetConverter(const game::ConverterConfig&) override { return nullptr; }
    bool IsNotificationActive() override { return false; }
    // The three events are one object, so a single Raise reaches completed, claimed and cancelled
    // listeners alike.
    engine::Event<game::IConverter&>& OnConverterCompleted() override { return event; }
    engine::Event<game::IConverter&>& OnConvertedClaimed() override { return event; }
    engine::Event<game::IConverter&>& OnConverterCancelled() override { return event; }
    void HandleConverterCompleted(game::IConverter&) override {}
    void HandleConverterClaimed(game::IConverter&) override {}
    void HandleConverterCanceled(game::IConverter&) override {}

    std::vector<game::IConverter*> converters;
    engine::Event<game::IConverter&> event;
};

}  // namespace test_support
