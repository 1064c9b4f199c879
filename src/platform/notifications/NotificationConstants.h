#pragma once

namespace game::NotificationConstants::InGameNotifications {

// The text keys of the completion toasts.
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

}  // namespace game::NotificationConstants::InGameNotifications
