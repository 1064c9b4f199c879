#pragma once

#include <optional>

#include "engine/schema/Schema.h"
#include "foundation/contracts/shop/IPaidSkipDialogs.h"
#include "ui/core/Dialog.h"

namespace game {

// The paid skip-progress dialog, kept to the offer it was set up with: pricing and paying a
// skip come with the shop, which then calls the offer's start-time callback.
class PaidSkipProgressDialog : public Dialog {
public:
    static void Describe(engine::Schema<PaidSkipProgressDialog>&) {}

    void Setup(PaidSkipProgressRequest request) { offer_ = std::move(request); }
    const std::optional<PaidSkipProgressRequest>& Offer() const { return offer_; }

private:
    std::optional<PaidSkipProgressRequest> offer_;
};

// The paid get-resource dialog, kept to the offer it was set up with until the shop sells it.
class PaidGetResourceDialog : public Dialog {
public:
    static void Describe(engine::Schema<PaidGetResourceDialog>&) {}

    void Setup(PaidGetResourceRequest request) { offer_ = std::move(request); }
    const std::optional<PaidGetResourceRequest>& Offer() const { return offer_; }

private:
    std::optional<PaidGetResourceRequest> offer_;
};

}  // namespace game
