#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/schema/Record.h"
#include "engine/storage/SqliteStoredSettings.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/save/SaveDataRegistry.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/persistence/save/SaveRig.h"

namespace {

using Clock = std::chrono::steady_clock;

// The whole registry's documents come to about this many bytes; the inventory carries the bulk.
const std::vector<std::int64_t> kSaveSizes = {4 << 10, 200 << 10, 2 << 20};

std::size_t DocumentBytes(game::ISaveDataService& saves) {
    std::size_t total = 0;
    for (const game::SaveRecordType* type : game::SaveDataRegistry::Types()) {
        total += type->Write(*saves.LoadData(*type)).size();
    }
    return total;
}

// A save service over a real settings file, every registry record stored once, the inventory
// grown until the documents reach the wanted size.
class StoredSave {
public:
    explicit StoredSave(std::size_t bytes) {
        auto opened = engine::SqliteStoredSettings::Open(folder_ / "settings.db");
        if (!opened.settings) {
            throw std::runtime_error(opened.status.Error());
        }
        settings_ = std::move(opened.settings);
        rig_ = std::make_unique<game::save_test::SaveRig>(*settings_);
        rig_->time.serverTimeReceived = true;
        rig_->scenes.sceneName = "Hub";
        auto inventory = Saves().LoadData<game::InventorySaveData>();
        std::size_t total = DocumentBytes(Saves());
        for (int i = 0; i == 0 || total < bytes; ++i) {
            const auto& added = inventory->collectedResources.emplace_back(
                "resource-" + std::to_string(i), i * 7, i % 3 == 0);
            total += engine::ToJson(added).size() + 1;
        }
        Saves().SaveLocalProgress(true);
    }

    game::ISaveDataService& Saves() { return *rig_->service; }
    // Returns once every handed-over write is on the disk.
    void WaitDurable() {
        if (!settings_->Flush()) {
            throw std::runtime_error("the settings file could not be flushed");
        }
    }
    game::save_test::SaveRig& Rig() { return *rig_; }

    // The bulk of the save differs from its stored document, so a pass must rewrite it.
    void ChangeInventory(int n) {
        Saves().LoadData<game::InventorySaveData>()->collectedResources.front().Amount = n;
    }

    std::vector<std::string> Documents() {
        std::vector<std::string> documents;
        for (const game::SaveRecordType* type : game::SaveDataRegistry::Types()) {
            documents.push_back(type->Write(*Saves().LoadData(*type)));
        }
        return documents;
    }

private:
    TempFolder folder_;
    std::unique_ptr<engine::SqliteStoredSettings> settings_;
    std::unique_ptr<game::save_test::SaveRig> rig_;
};

void SetBytes(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["save_KB"] = static_cast<double>(bytes) / 1024.0;
}

// The instant pass of a scene change or a quit: every registry record, until it is durable.
void BM_SavePassInstant(benchmark::State& state) {
    StoredSave save(static_cast<std::size_t>(state.range(0)));
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        save.ChangeInventory(++n);
        state.ResumeTiming();
        save.Saves().SaveLocalProgress(true);
        save.WaitDurable();
    }
    SetBytes(state, DocumentBytes(save.Saves()));
}
// Every run of the repetitions must stay within its budget, not only the median.
BENCHMARK(BM_SavePassInstant)
    ->ArgsProduct({kSaveSizes})
    ->Repetitions(8)
    ->Unit(benchmark::kMillisecond);

// The same pass as the frame that asks for it sees it: the main thread's share only.
void BM_SavePassInstantMainThread(benchmark::State& state) {
    StoredSave save(static_cast<std::size_t>(state.range(0)));
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        save.WaitDurable();
        save.ChangeInventory(++n);
        state.ResumeTiming();
        save.Saves().SaveLocalProgress(true);
    }
    save.WaitDurable();
    SetBytes(state, DocumentBytes(save.Saves()));
}
BENCHMARK(BM_SavePassInstantMainThread)->ArgsProduct({kSaveSizes})->Unit(benchmark::kMillisecond);

// The timer's pass, one record per frame: only the main thread's share of the frames is timed,
// until the pass reports its documents stored.
void BM_AutoSavePassMainThread(benchmark::State& state) {
    StoredSave save(static_cast<std::size_t>(state.range(0)));
    int stored = 0;
    save.Saves().OnLocalSave().Subscribe([&] { ++stored; });
    int n = 0;
    for (auto _ : state) {
        save.ChangeInventory(++n);
        const int before = stored;
        Clock::duration mainThread{};
        auto frame = [&] {
            const auto start = Clock::now();
            save.Rig().Step(1.0F / 60.0F);
            mainThread += Clock::now() - start;
        };
        const auto start = Clock::now();
        save.Saves().SaveLocalProgress(false);
        mainThread += Clock::now() - start;
        while (stored == before) {
            frame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        state.SetIterationTime(std::chrono::duration<double>(mainThread).count());
    }
    SetBytes(state, DocumentBytes(save.Saves()));
}
BENCHMARK(BM_AutoSavePassMainThread)
    ->ArgsProduct({kSaveSizes})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

enum class RawSync { None, Durable, RollbackJournal };

// SQLite alone writing the same documents in one transaction: with no sync at all, with one
// sync per commit (a write-ahead log with full synchronous commits, the project's form), or
// with the rollback journal's syncs (journal, database, journal removal).
class RawStore {
public:
    RawStore(RawSync sync, std::vector<std::string> documents) : documents_(std::move(documents)) {
        sqlite3_open((folder_ / "raw.db").c_str(), &db_);
        sqlite3_exec(db_,
                     sync == RawSync::RollbackJournal ? "PRAGMA journal_mode=DELETE"
                                                      : "PRAGMA journal_mode=WAL",
                     nullptr, nullptr, nullptr);
        sqlite3_exec(db_,
                     sync == RawSync::None ? "PRAGMA synchronous=OFF" : "PRAGMA synchronous=FULL",
                     nullptr, nullptr, nullptr);
        sqlite3_exec(db_,
                     "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind INTEGER, value)",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO settings VALUES(?1, 0, ?2)", -1, &upsert_,
                           nullptr);
    }
    ~RawStore() {
        sqlite3_finalize(upsert_);
        sqlite3_close(db_);
    }
    RawStore(const RawStore&) = delete;
    RawStore& operator=(const RawStore&) = delete;

    // False when the commit failed.
    bool Write() {
        sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (std::size_t i = 0; i < documents_.size(); ++i) {
            const std::string key = "record" + std::to_string(i);
            sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()),
                              SQLITE_TRANSIENT);
            sqlite3_bind_text(upsert_, 2, documents_[i].data(),
                              static_cast<int>(documents_[i].size()), SQLITE_STATIC);
            sqlite3_step(upsert_);
            sqlite3_reset(upsert_);
        }
        return sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    std::size_t Bytes() const {
        std::size_t bytes = 0;
        for (const std::string& document : documents_) {
            bytes += document.size();
        }
        return bytes;
    }

private:
    std::vector<std::string> documents_;
    TempFolder folder_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

void BM_RawSqlite(benchmark::State& state, RawSync sync) {
    RawStore raw(sync, StoredSave(static_cast<std::size_t>(state.range(0))).Documents());
    for (auto _ : state) {
        if (!raw.Write()) {
            state.SkipWithError("the raw commit failed");
            break;
        }
    }
    SetBytes(state, raw.Bytes());
}
BENCHMARK_CAPTURE(BM_RawSqlite, NoSync, RawSync::None)
    ->ArgsProduct({kSaveSizes})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RawSqlite, Durable, RawSync::Durable)
    ->ArgsProduct({kSaveSizes})
    ->Repetitions(8)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RawSqlite, RollbackJournal, RawSync::RollbackJournal)
    ->ArgsProduct({kSaveSizes})
    ->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

double SecondsOf(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The instant pass against the durable raw write of the same documents, in pairs: the two
// alternate, which goes first too, on the same file system, so a busy disk slows both sides
// alike. A repetition's time is its pairs' pass time over their raw time (as seconds): a mean of
// each pair's ratio would be pulled up by the noise of the short raw writes.
void BM_SavePassOverRawWrite(benchmark::State& state) {
    constexpr int kPairs = 16;
    StoredSave save(static_cast<std::size_t>(state.range(0)));
    RawStore raw(RawSync::Durable, save.Documents());
    int n = 0;
    for (auto _ : state) {
        double passSeconds = 0.0;
        double rawSeconds = 0.0;
        double worstPair = 0.0;
        bool written = true;
        const std::function<void()> pass = [&] {
            save.Saves().SaveLocalProgress(true);
            save.WaitDurable();
        };
        const std::function<void()> write = [&] { written = raw.Write(); };
        for (int pair = 0; pair < kPairs && written; ++pair) {
            save.ChangeInventory(++n);
            const bool passFirst = pair % 2 == 0;
            const double first = SecondsOf(passFirst ? pass : write);
            const double second = SecondsOf(passFirst ? write : pass);
            const double passed = passFirst ? first : second;
            const double wrote = passFirst ? second : first;
            passSeconds += passed;
            rawSeconds += wrote;
            worstPair = std::max(worstPair, passed / wrote);
        }
        if (!written) {
            state.SkipWithError("the raw commit failed");
            break;
        }
        state.SetIterationTime(passSeconds / rawSeconds);
        // No comma: the budget check reads the CSV's fields plainly.
        char label[80];
        std::snprintf(label, sizeof label, "pass %.2f ms raw %.2f ms worst pair %.2fx",
                      passSeconds * 1e3 / kPairs, rawSeconds * 1e3 / kPairs, worstPair);
        state.SetLabel(label);
    }
    state.counters["save_KB"] = static_cast<double>(DocumentBytes(save.Saves())) / 1024.0;
}
// Every repetition must stay within its budget.
BENCHMARK(BM_SavePassOverRawWrite)
    ->ArgsProduct({kSaveSizes})
    ->Iterations(1)
    ->Repetitions(8)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
