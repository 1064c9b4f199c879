#pragma once

#include <memory>
#include <vector>

#include "config/records/StoreProductConfig.h"
#include "ui/core/Dialog.h"

// The feature offers' own dialogs, not built yet. No template carries them, so the UI manager
// refuses each request (logged) and nothing opens; the opening calls are the ones the real
// dialogs take.
namespace game::pending {

using ProductPtr = std::shared_ptr<const StoreProductConfig>;

class ProductListOfferDialog : public Dialog {
public:
    void Open(const std::vector<ProductPtr>&) {}
};

class RaceEventOfferDialog final : public ProductListOfferDialog {};

}  // namespace game::pending
