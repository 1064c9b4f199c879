#pragma once

namespace game::NotificationConstants {

// The text keys of the reminders the device shows while the game is away; the bodies marked
// so take one value.
namespace Notifications {

struct RepairableBuildings {  // the building's localized title
    static constexpr const char* Title = "REPAIRABLE_BUILDINGS_NOTIFICATION_TITLE";
    static constexpr const char* Text = "REPAIRABLE_BUILDINGS_NOTIFICATION_BODY";
};
struct Trades {  // the localized name of the resource the trade gives
    static constexpr const char* Title = "TRADES_NOTIFICATION_TITLE";
    static constexpr const char* Text = "TRADES_NOTIFICATION_BODY";
};
struct Train {  // the localized name of the resource the trade gives
    static constexpr const char* Title = "TRAIN_NOTIFICATION_TITLE";
    static constexpr const char* Text = "TRAIN_NOTIFICATION_BODY";
};
struct ConverterBuildings {  // the localized name of the converter's output
    static constexpr const char* Title = "CONVERTER_NOTIFICATION_TITLE";
    static constexpr const char* Text = "CONVERTER_NOTIFICATION_BODY";
};
struct ProduceBuildings {  // the localized name of the produced resource
    static constexpr const char* Title = "PRODUCE_BUILDING_NOTIFICATION_TITLE";
    static constexpr const char* Text = "PRODUCE_BUILDING_NOTIFICATION_BODY";
};
struct HarvestTool {  // the level the running upgrade reaches
    static constexpr const char* Title = "HARVEST_TOOL_NOTIFICATION_TITLE";
    static constexpr const char* Text = "HARVEST_TOOL_NOTIFICATION_BODY";
};
struct Scavengers {
    static constexpr const char* Title = "SCAVENGE_FINISH_NOTIFICATION_TITLE";
    static constexpr const char* Text = "SCAVENGE_FINISH_NOTIFICATION_BODY";
};
struct IdleScavenge {
    static constexpr const char* Title = "SCAVENGE_IDLE_FINISH_NOTIFICATION_TITLE";
    static constexpr const char* Text = "SCAVENGE_IDLE_FINISH_NOTIFICATION_BODY";
};
struct RaceEventStart {
    static constexpr const char* Title = "RACE_EVENT_STARTED_NOTIFICATION_TITLE";
    static constexpr const char* Text = "RACE_EVENT_STARTED_NOTIFICATION_BODY";
};
struct RaceEventFinish {
    static constexpr const char* Title = "RACE_EVENT_FINISHED_NOTIFICATION_TITLE";
    static constexpr const char* Text = "RACE_EVENT_FINISHED_NOTIFICATION_BODY";
};

}  // namespace Notifications

// The text keys of the completion toasts.
namespace InGameNotifications {

struct Trader {
    static constexpr const char* TITLE = "TRADE";
    static constexpr const char* BODY = "COMPLETED";
};
struct Train {
    static constexpr const char* TITLE = "TRADE";
    static constexpr const char* BODY = "COMPLETED";
};
struct HarvestTool {
    static constexpr const char* TITLE = "CRONDEL_TOOL";
    static constexpr const char* BODY = "UPGRADE_COMPLETED";
};

}  // namespace InGameNotifications
}  // namespace game::NotificationConstants
