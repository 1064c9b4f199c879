#pragma once

#include "engine/math/Color32.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "shop/offers/dialogs/resources/ResourcePickCell.h"

namespace game {

class DailyResources1xOfferDialog;

// A cell of the one-pack daily offer: a choice cell hands its pack to the dialog and greys;
// the dialog's one large cell shows the choice and hands it back when tapped.
class DailyResourceOfferRewardCell final : public ResourcePickCell {
public:
    // Set in the template: how an offered cell looks while its pack is chosen.
    engine::Color32 nonInteractableBackgroundColor{128, 128, 128, 255};
    engine::Color32 nonInteractableIconColor{128, 128, 128, 255};

    static void Describe(engine::Schema<DailyResourceOfferRewardCell>& s);

    void Setup(DailyResources1xOfferDialog& dialog) { offerDialog_ = &dialog; }
    void Setup(const OfferedResourcePack& pack) { ShowPack(pack); }
    void HandleRemove();
    void SetEmpty() override;
    // Nothing shown nor stood for, and the dialog's choice cleared.
    void ClearCell();

protected:
    bool HasDialog() const override { return offerDialog_ != nullptr; }
    void AskForHint() override;
    bool OfferToDialog(const OfferedResourcePack& pack) override;
    void GiveBack() override { HandleRemove(); }

private:
    DailyResources1xOfferDialog* offerDialog_ = nullptr;
};

}  // namespace game
