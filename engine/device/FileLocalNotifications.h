#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/ILocalNotifications.h"

namespace engine {

// Local notifications of a machine without a notification centre: the scheduled set lives in a
// file, so what would fire after the game closed can be read back. The file is rewritten whole
// when a change leaves it holding another set, at once or, inside BeginChanges/EndChanges, once
// at the end. A notification counts as delivered once the clock passes its time.
class FileLocalNotifications final : public ILocalNotifications {
public:
    struct Entry {
        int id = 0;
        std::string channelId;
        LocalNotification notification;
    };

    // Reads what an earlier run left; an unreadable file is logged and starts empty.
    explicit FileLocalNotifications(std::filesystem::path file);

    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(const LocalNotification& notification, const std::string& channelId) override;
    void CancelAll() override;
    NotificationStatus Status(int id) override;
    void Cancel(int id) override;
    std::optional<int> LastOpeningIntent() override { return openingIntent_; }
    void BeginChanges() override { ++changesOpen_; }
    void EndChanges() override;

    const std::vector<Entry>& Entries() const { return entries_; }
    void SetOpeningIntent(std::optional<int> id) { openingIntent_ = id; }
    static std::vector<Entry> ReadFile(const std::filesystem::path& file);

private:
    // Writes the set now, or at the end of the open changes.
    void Changed();
    void Write();

    std::filesystem::path file_;
    // What the file holds as far as this object knows; unknown after a failed write.
    std::optional<std::string> written_;
    int changesOpen_ = 0;
    bool changed_ = false;
    std::map<std::string, NotificationChannel> channels_;
    std::vector<Entry> entries_;
    int nextId_ = 1;
    std::optional<int> openingIntent_;
};

}  // namespace engine
