/*
 * Keeps secrets in a map and can be switched to refuse writes with a given reason, while reads go
 * on working.
 */
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/storage/SecretStore.h"

namespace engine {

// Secrets kept in memory only, for tests of game code; writes can be made to fail.
class InMemorySecretStore final : public ISecretStore {
public:
    std::optional<std::string> Get(std::string_view name) const override {
        const auto it = secrets_.find(name);
        return it == secrets_.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    StorageResult Set(std::string_view name, std::string_view secret) override {
        return SetAll({{name, secret}});
    }
    StorageResult SetAll(Secrets secrets) override {
        // Checked before the loop, so a refused call stores none of its secrets.
        if (failure_) {
            return StorageResult::Failure(*failure_);
        }
        for (const auto& [name, secret] : secrets) {
            // An existing secret is replaced, and of two entries with the same name the later one
            // stays.
            secrets_.insert_or_assign(std::string(name), std::string(secret));
        }
        return StorageResult::Success();
    }
    StorageResult Delete(std::string_view name) override {
        if (failure_) {
            return StorageResult::Failure(*failure_);
        }
        // Deleting an unknown name succeeds and changes nothing.
        if (const auto it = secrets_.find(name); it != secrets_.end()) {
            secrets_.erase(it);
        }
        return StorageResult::Success();
    }

    // Holds for each later Set, SetAll and Delete until StopFailing; secrets stored before stay
    // readable.
    void FailWith(std::string reason) { failure_ = std::move(reason); }
    void StopFailing() { failure_.reset(); }

private:
    std::map<std::string, std::string, std::less<>> secrets_;
    std::optional<std::string> failure_;
};

}  // namespace engine
