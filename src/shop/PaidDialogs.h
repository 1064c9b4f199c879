#pragma once

#include <optional>
#include <utility>

#include "engine/schema/Schema.h"
#include "foundation/contracts/shop/IPaidSkipDialogs.h"
#include "ui/core/Dialog.h"

namespace game {

// A paid dialog kept to the offer it was last set up with: pricing and paying come with the
// shop, which then runs the offer's callback.
template <typename TRequest>
class PaidOfferDialog : public Dialog {
public:
    void Setup(TRequest request) { offer_ = std::move(request); }
    const std::optional<TRequest>& Offer() const { return offer_; }

private:
    std::optional<TRequest> offer_;
};

// Shortens a running timer by ad, tickets or gems.
class PaidSkipProgressDialog : public PaidOfferDialog<PaidSkipProgressRequest> {
public:
    static void Describe(engine::Schema<PaidSkipProgressDialog>&) {}
};

// Sells or rewards the amount of a resource still missing.
class PaidGetResourceDialog : public PaidOfferDialog<PaidGetResourceRequest> {
public:
    static void Describe(engine::Schema<PaidGetResourceDialog>&) {}
};

}  // namespace game
