/*
 * Keeps the scheduled set in memory and mirrors it to a file with one line of seven tab-separated
 * fields per notification. The constructor loads the file; Send, Cancel and CancelAll edit
 * entries_ and go through Changed, which writes at once or leaves it to the outermost EndChanges.
 * Write compares the serialized set with written_, the bytes the file is known to hold, and skips
 * a write that would change nothing. No timer runs here: Status derives delivery from the clock
 * when asked.
 */
#include "engine/device/FileLocalNotifications.h"

#include <algorithm>
#include <chrono>
#include <sstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/PrivateFile.h"

namespace engine {

namespace {

constexpr std::size_t kMaxNotificationLines = 1000;
constexpr std::size_t kMaxNotificationLine = 8192;

// Tabs and line breaks separate fields and entries in the file, so they must not appear raw inside
// a field. The backslash is doubled so that a literal backslash followed by 't' does not read back
// as a tab.
std::string Escape(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Reverses Escape. After a backslash any character but 't' and 'n' stands for itself, which covers
// the doubled backslash; a single one at the very end is kept.
std::string Unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char next = text[++i];
            out += next == 't' ? '\t' : next == 'n' ? '\n' : next;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Empty fields count, so a line with six tabs gives seven fields even when both icons are empty.
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    for (const char c : line) {
        if (c == '\t') {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    fields.push_back(field);
    return fields;
}

std::int64_t DeviceNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

using Entry = FileLocalNotifications::Entry;

std::vector<Entry> Parse(const std::string& bytes, const std::filesystem::path& file) {
    std::vector<Entry> entries;
    std::istringstream lines(bytes);
    std::string line;
    // The limit counts accepted entries, so malformed lines do not use it up.
    while (std::getline(lines, line) && entries.size() < kMaxNotificationLines) {
        const auto fields = Split(line);
        if (line.size() > kMaxNotificationLine || fields.size() != 7) {
            log::Error("Local notifications: a malformed line in " + file.string() + " is skipped");
            continue;
        }
        // stoi and stoll throw on text that is no number or is out of range. The entry is added
        // last, so a line that throws leaves nothing behind.
        try {
            Entry entry;
            entry.id = std::stoi(fields[0]);
            entry.notification.fireTimeUnix = std::stoll(fields[1]);
            entry.channelId = Unescape(fields[2]);
            entry.notification.title = Unescape(fields[3]);
            entry.notification.text = Unescape(fields[4]);
            entry.notification.smallIcon = Unescape(fields[5]);
            entry.notification.largeIcon = Unescape(fields[6]);
            entries.push_back(std::move(entry));
        } catch (const std::exception&) {
            log::Error("Local notifications: a malformed line in " + file.string() + " is skipped");
        }
    }
    return entries;
}

// The field order must match the indexes Parse reads. The two numbers cannot contain a separator
// and go in unescaped.
std::string Serialize(const std::vector<Entry>& entries) {
    std::string bytes;
    for (const auto& entry : entries) {
        bytes += std::to_string(entry.id) + '\t' + std::to_string(entry.notification.fireTimeUnix) +
                 '\t' + Escape(entry.channelId) + '\t' + Escape(entry.notification.title) + '\t' +
                 Escape(entry.notification.text) + '\t' + Escape(entry.notification.smallIcon) +
                 '\t' + Escape(entry.notification.largeIcon) + '\n';
    }
    return bytes;
}

// A missing file is no error: nothing was scheduled yet.
void ReportUnreadable(const private_file::ReadResult& read, const std::filesystem::path& file) {
    if (read.status == private_file::ReadStatus::Failed) {
        log::Error("Local notifications: cannot read " + file.string() + ": " + read.error);
    }
}

}  // namespace

std::vector<FileLocalNotifications::Entry> FileLocalNotifications::ReadFile(
    const std::filesystem::path& file) {
    const auto read = private_file::Read(file);
    if (read.status != private_file::ReadStatus::Ok) {
        ReportUnreadable(read, file);
        return {};
    }
    return Parse(read.bytes, file);
}

FileLocalNotifications::FileLocalNotifications(std::filesystem::path file)
    : file_(std::move(file)) {
    auto read = private_file::Read(file_);
    if (read.status == private_file::ReadStatus::Ok) {
        entries_ = Parse(read.bytes, file_);
        // Keeps the raw bytes, since Write compares with what the file really holds. The move has
        // to follow Parse, which reads them.
        written_ = std::move(read.bytes);
    } else if (read.status == private_file::ReadStatus::Missing) {
        // With this, a CancelAll before the first Send creates no file.
        written_ = std::string();  // reads back as the empty set
    } else {
        // written_ stays unset here, so the next Write goes to the file whatever the set is.
        ReportUnreadable(read, file_);
    }
    // New ids start above the highest one loaded: after ids 3 and 7, the next is 8.
    for (const auto& entry : entries_) {
        nextId_ = std::max(nextId_, entry.id + 1);
    }
}

void FileLocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    channels_[channel.id] = channel;
}

int FileLocalNotifications::Send(const LocalNotification& notification,
                                 const std::string& channelId) {
    // A missing channel only warns; the notification is scheduled all the same. Channels are not
    // stored in the file, so each run has to register them again.
    if (channels_.count(channelId) == 0) {
        log::Warning("Local notifications: channel \"" + channelId + "\" is not registered");
    }
    const int id = nextId_++;
    entries_.push_back({id, channelId, notification});
    Changed();
    return id;
}

void FileLocalNotifications::CancelAll() {
    entries_.clear();
    Changed();
}

NotificationStatus FileLocalNotifications::Status(int id) {
    // Delivered entries stay in the set until they are cancelled, so an id that is not found was
    // cancelled or never loaded or sent.
    const auto found = std::ranges::find(entries_, id, &Entry::id);
    if (found == entries_.end()) {
        return NotificationStatus::Unknown;
    }
    return found->notification.fireTimeUnix <= DeviceNow() ? NotificationStatus::Delivered
                                                           : NotificationStatus::Scheduled;
}

void FileLocalNotifications::Cancel(int id) {
    const auto removed =
        std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
    // Cancelling an unknown id leaves the set alone and asks for no write.
    if (removed > 0) {
        Changed();
    }
}

void FileLocalNotifications::EndChanges() {
    // The order of the tests matters. A call without an open BeginChanges stops at the first, an
    // inner end only lowers the count, and changed_ is cleared just when the count reaches zero.
    // With two open, the first call goes from 2 to 1 and the second writes if something changed.
    if (changesOpen_ > 0 && --changesOpen_ == 0 && std::exchange(changed_, false)) {
        Write();
    }
}

void FileLocalNotifications::Changed() {
    if (changesOpen_ > 0) {
        changed_ = true;
    } else {
        Write();
    }
}

// A set equal to the file's is not written again: each write costs two syncs.
void FileLocalNotifications::Write() {
    std::string bytes = Serialize(entries_);
    // An unset written_ equals no string, so after a failed write the next call tries again even
    // with the same set.
    if (written_ == bytes) {
        return;
    }
    const auto result = private_file::WriteAtomically(file_, bytes);
    if (!result.Ok()) {
        written_.reset();  // the rename may have happened without its folder's sync
        log::Error("Local notifications: cannot write " + file_.string() + ": " + result.Error());
        return;
    }
    written_ = std::move(bytes);
}

}  // namespace engine
