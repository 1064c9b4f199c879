/*
 * Declares configuration assets whose schemas are written inline, so they need no source file of
 * their own. One kind is generated by a macro and carries nothing beyond the asset base; the other
 * lists the sprite addresses for its notifications.
 */
#pragma once

#include "config/records/LightConfig.h"
#include "config/records/LootTableConfig.h"
#include "config/records/QualityConfig.h"
#include "config/records/SpriteAddress.h"
#include "config/records/WireMiniGameConfig.h"
#include "config/records/ZombieNestsVisualsConfig.h"
#include "engine/assets/NamedAsset.h"

// Configuration assets the configuration service loads and hands out as they are. Their
// owning features give them their members.
namespace game {

// Makes a distinct class per name, so each has its own Schema type although the bodies are alike.
// The body ends without a semicolon, which the use must supply. To give such a class members,
// write it out in full and drop its macro line.
#define ASHCAMP_HELD_CONFIG(Name)                                                       \
    class Name : public engine::NamedAsset {                                            \
    public:                                                                             \
        static void Describe(engine::Schema<Name>& s) { s.Base<engine::NamedAsset>(); } \
    }

ASHCAMP_HELD_CONFIG(CarVisualsConfig);

#undef ASHCAMP_HELD_CONFIG

// The icons of the in-game completion toasts.
class NotificationsInfoConfig : public engine::NamedAsset {
public:
    SpriteAddress traderNotificationSprite;
    SpriteAddress trainNotificationSprite;
    SpriteAddress scavengersNotificationSprite;
    SpriteAddress garageNotificationSprite;

    // A new sprite needs both a member above and a line here, since the schema knows only the
    // fields named in it.
    static void Describe(engine::Schema<NotificationsInfoConfig>& s) {
        s.Base<engine::NamedAsset>();
        s.Field("traderNotificationSprite", &NotificationsInfoConfig::traderNotificationSprite);
        s.Field("trainNotificationSprite", &NotificationsInfoConfig::trainNotificationSprite);
        s.Field("scavengersNotificationSprite",
                &NotificationsInfoConfig::scavengersNotificationSprite);
        s.Field("garageNotificationSprite", &NotificationsInfoConfig::garageNotificationSprite);
    }
};

}  // namespace game
