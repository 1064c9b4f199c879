#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/storage/StorageResult.h"

namespace engine {

// Named secrets such as session tokens. Implementations never log a secret.
class ISecretStore {
public:
    using Secrets = std::initializer_list<std::pair<std::string_view, std::string_view>>;

    virtual ~ISecretStore() = default;
    virtual std::optional<std::string> Get(std::string_view name) const = 0;
    virtual StorageResult Set(std::string_view name, std::string_view secret) = 0;
    // Several secrets in one write: all of them are kept, or none.
    virtual StorageResult SetAll(Secrets secrets) = 0;
    virtual StorageResult Delete(std::string_view name) = 0;
};

// Secrets encrypted under a random per-install key. The key and the secrets live in two
// files readable by the user only, each replaced whole on a write. A missing or damaged
// file reads as no secrets (with a logged error); a file that exists but cannot be read
// blocks writes so that the secrets in it are not overwritten.
class SecretStore final : public ISecretStore {
public:
    SecretStore(std::filesystem::path secretsFile, std::filesystem::path keyFile);
    ~SecretStore() override;
    SecretStore(const SecretStore&) = delete;
    SecretStore& operator=(const SecretStore&) = delete;

    std::optional<std::string> Get(std::string_view name) const override;
    StorageResult Set(std::string_view name, std::string_view secret) override;
    StorageResult SetAll(Secrets secrets) override;
    StorageResult Delete(std::string_view name) override;

private:
    using SecretMap = std::map<std::string, std::string, std::less<>>;

    void Load();
    bool LoadKey();
    StorageResult EnsureKey();
    StorageResult Write(SecretMap next);

    std::filesystem::path secretsFile_;
    std::filesystem::path keyFile_;
    std::string key_;  // empty until read or made
    SecretMap secrets_;
    std::string blockedReason_;  // not empty: writes are refused
};

}  // namespace engine
