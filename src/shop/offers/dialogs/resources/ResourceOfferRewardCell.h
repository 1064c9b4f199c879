#pragma once

#include "engine/schema/Schema.h"
#include "shop/offers/dialogs/resources/ResourcePickCell.h"

namespace game {

class DailyResources3xOfferDialog;

// A cell of the three-pack offer: an offered cell hands its pack to the first free selection
// slot; a slot hands its pick back to the offered cell it came from.
class ResourceOfferRewardCell final : public ResourcePickCell {
public:
    static void Describe(engine::Schema<ResourceOfferRewardCell>& s) { s.Base<ResourcePickCell>(); }

    void Init(DailyResources3xOfferDialog& dialog) { offerDialog_ = &dialog; }
    void Setup(const OfferedResourcePack& pack) { ShowPack(pack); }
    // Empty, without a flash.
    void Cleanup();
    // Empty; a selection slot flashes red.
    void SetEmpty() override;

protected:
    bool HasDialog() const override { return offerDialog_ != nullptr; }
    void AskForHint() override;
    bool OfferToDialog(const OfferedResourcePack& pack) override;
    void GiveBack() override;

private:
    DailyResources3xOfferDialog* offerDialog_ = nullptr;
};

}  // namespace game
