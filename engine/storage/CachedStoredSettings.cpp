#include "engine/storage/CachedStoredSettings.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string DescribeBatch(const WriteBatch& batch) {
    const auto& first = batch.Ops().front();
    std::string text =
        first.kind == WriteBatch::OpKind::DeleteAll ? "all keys" : "\"" + first.key + "\"";
    if (batch.Size() > 1) {
        text += " and " + std::to_string(batch.Size() - 1) + " more";
    }
    return text;
}

}  // namespace

std::optional<StoredValue> CachedStoredSettings::Find(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return std::nullopt;
    }
    return it->second;
}

StorageResult CachedStoredSettings::Apply(const WriteBatch& batch) {
    if (batch.Empty()) {
        return StorageResult::Success();
    }
    auto result = Commit(batch);
    if (!result) {
        log::Error("[Storage] could not write " + DescribeBatch(batch) + ": " + result.Error());
        return result;
    }
    for (const auto& op : batch.Ops()) {
        switch (op.kind) {
            case WriteBatch::OpKind::Set:
                values_.insert_or_assign(op.key, op.value);
                break;
            case WriteBatch::OpKind::Delete:
                values_.erase(op.key);
                break;
            case WriteBatch::OpKind::DeleteAll:
                values_.clear();
                break;
        }
    }
    return result;
}

StorageResult CachedStoredSettings::Flush() {
    auto result = MakeDurable();
    if (!result) {
        log::Error("[Storage] could not flush the settings: " + result.Error());
    }
    return result;
}

}  // namespace engine
