#pragma once

#include "config/remote/OfferTypeId.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "ui/core/Widget.h"

namespace game {

// The ladder of a sandwich offer's products. It knows only which offer it shows until its
// elements are built.
class SandwichOfferLayoutWidget final : public Widget {
public:
    static void Describe(engine::Schema<SandwichOfferLayoutWidget>&) {}

    engine::Task<void> Setup(OfferTypeId offerTypeId);
    OfferTypeId ShownOffer() const { return offerTypeId_; }

private:
    OfferTypeId offerTypeId_ = OfferTypeId::Unknown;
};

}  // namespace game
