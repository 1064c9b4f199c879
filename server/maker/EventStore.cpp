#include "server/maker/EventStore.h"

namespace localserver {
namespace {

std::filesystem::path Prepared(const std::filesystem::path& file) {
    if (!file.empty() && file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    return file;
}

void CreateTable(backend::Database& db) {
    db.Execute(
        "CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "name TEXT NOT NULL, envelope TEXT NOT NULL, fps TEXT NOT NULL)");
}

}  // namespace

std::filesystem::path EventStore::FileIn(const std::filesystem::path& dataFolder) {
    return dataFolder / "maker" / "events.sqlite";
}

EventStore::EventStore(const std::filesystem::path& file, std::size_t maxRows)
    : db_(Prepared(file), CreateTable), maxRows_(maxRows) {
    // A received event outlives a crash of the game and its server, as the log is written
    // before the answer; only a crash of the machine may lose the latest, which analytics can
    // bear. So a commit does not wait for the disk, as the backend's accounts and saves do.
    db_.Execute("PRAGMA synchronous = NORMAL");
}

void EventStore::Add(const StoredEvent& event) {
    std::lock_guard lock(mutex_);
    backend::Transaction transaction(db_);
    backend::Statement(db_, "INSERT INTO events (name, envelope, fps) VALUES (?, ?, ?)")
        .Bind(1, event.name)
        .Bind(2, event.envelope)
        .Bind(3, event.fps)
        .Run();
    backend::Statement(db_, "DELETE FROM events WHERE id <= (SELECT MAX(id) FROM events) - ?")
        .Bind(1, static_cast<std::int64_t>(maxRows_))
        .Run();
    transaction.Commit();
}

std::vector<StoredEvent> EventStore::All() const {
    std::lock_guard lock(mutex_);
    std::vector<StoredEvent> events;
    backend::Statement rows(db_, "SELECT name, envelope, fps FROM events ORDER BY id");
    while (rows.Step()) {
        events.push_back({rows.Text(0), rows.Text(1), rows.Text(2)});
    }
    return events;
}

}  // namespace localserver
