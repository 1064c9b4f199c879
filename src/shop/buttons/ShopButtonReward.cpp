/*
 * Registers the notification object with the schema, after the shop button's own fields.
 */
#include "shop/buttons/ShopButtonReward.h"

namespace game {

void ShopButtonReward::Describe(engine::Schema<ShopButtonReward>& s) {
    s.Base<ShopButton>();
    s.Field("notificationObject", &ShopButtonReward::notificationObject);
}

}  // namespace game
