#pragma once

#include <string>

#include "config/records/ConverterConfig.h"
#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace game {

// The courier's dialog, opened when guidance finds a converter that has no building yet.
class CourierDialog final : public Dialog {
public:
    static void Describe(engine::Schema<CourierDialog>&) {}

    // Until the courier's converter list is built the request is only kept: the name of the
    // converter asked for last.
    void HighlightConverter(const ConverterConfig& config) { highlighted_ = config.name; }
    const std::string& HighlightedConverter() const { return highlighted_; }

private:
    std::string highlighted_;
};

}  // namespace game
