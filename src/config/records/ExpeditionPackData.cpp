/*
 * Adds the pack's sprites, contents, required zone and availability to the fields of an in-app
 * purchase. The zone condition is only stored here, not evaluated.
 */
#include "config/records/ExpeditionPackData.h"

namespace game {

void ExpeditionPackData::Describe(engine::Schema<ExpeditionPackData>& s) {
    s.Base<InAppPurchaseData>();
    s.Field("frameSprite", &ExpeditionPackData::frameSprite);
    s.Field("visualSprite", &ExpeditionPackData::visualSprite);
    s.Field("items", &ExpeditionPackData::items);
    s.Field("requiresExpeditionZone", &ExpeditionPackData::requiresExpeditionZone);
    s.Field("available", &ExpeditionPackData::available);
}

}  // namespace game
