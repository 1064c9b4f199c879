/*
 * Keeps the secrets in a map in memory and mirrors that map to a file encrypted with libsodium's
 * secretbox. Construction loads the key and then the secrets; lookups use the map alone. A change
 * is made on a copy of the map, which is encrypted and written whole and becomes current only
 * after the write succeeded. A reason in blockedReason_, set while starting up, makes later writes
 * fail, whereas damaged content leaves the store empty but writable.
 */
#include "engine/storage/SecretStore.h"

#include <sodium.h>

#include <cstdint>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/PrivateFile.h"

namespace engine {
namespace {

// Starts the encrypted file and is followed by the nonce and the box. kPlainMagic starts the plain
// text inside the box.
constexpr std::string_view kFileMagic = "ASB1";
constexpr std::string_view kPlainMagic = "SEC1";

// Clears a buffer that held key material or plain secrets before it is released.
struct Wiped {
    std::string bytes;
    ~Wiped() { sodium_memzero(bytes.data(), bytes.size()); }
};

// Writes the low 32 bits, lowest byte first, whatever the machine's byte order: 300 (0x12C)
// becomes 2C 01 00 00.
void AppendLength(std::string& out, std::size_t length) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>((length >> shift) & 0xFF));
    }
}

bool ReadLength(std::string_view& in, std::size_t& length) {
    if (in.size() < 4) {
        return false;
    }
    length = 0;
    for (int i = 0; i < 4; ++i) {
        // Going through unsigned char keeps bytes of 0x80 and above from being sign-extended. The
        // bytes 2C 01 00 00 give 0x2C | 0x100 = 300.
        length |= static_cast<std::size_t>(static_cast<unsigned char>(in[i])) << (8 * i);
    }
    in.remove_prefix(4);
    return true;
}

bool ReadChunk(std::string_view& in, std::string& out) {
    std::size_t length = 0;
    // The length is compared with what is left before anything is copied, so a damaged length
    // cannot reach past the end. After a failure the length itself may already be consumed, so
    // callers give up rather than retry.
    if (!ReadLength(in, length) || in.size() < length) {
        return false;
    }
    out.assign(in.substr(0, length));
    in.remove_prefix(length);
    return true;
}

// Layout: magic, entry count, then name length, name, secret length and secret for each entry. One
// entry "ab" = "xyz" takes 4 + 4 + (4 + 2) + (4 + 3) = 21 bytes. The lengths let names and secrets
// contain any byte.
template <typename Map>
std::string Serialize(const Map& secrets) {
    std::string out(kPlainMagic);
    AppendLength(out, secrets.size());
    for (const auto& [name, secret] : secrets) {
        AppendLength(out, name.size());
        out += name;
        AppendLength(out, secret.size());
        out += secret;
    }
    return out;
}

// Entries read before a failure stay in the map, so the caller passes a scratch map and drops it
// on false.
template <typename Map>
bool Deserialize(std::string_view in, Map& secrets) {
    if (in.substr(0, kPlainMagic.size()) != kPlainMagic) {
        return false;
    }
    in.remove_prefix(kPlainMagic.size());
    std::size_t count = 0;
    if (!ReadLength(in, count)) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        std::string name;
        std::string secret;
        if (!ReadChunk(in, name) || !ReadChunk(in, secret)) {
            return false;
        }
        secrets.insert_or_assign(std::move(name), std::move(secret));
    }
    // Bytes left over mean that the count and the content disagree, which is treated as damage.
    return in.empty();
}

void LogProblem(const std::filesystem::path& file, std::string_view problem) {
    log::Error("[Secrets] " + file.string() + ": " + std::string(problem));
}

}  // namespace

SecretStore::SecretStore(std::filesystem::path secretsFile, std::filesystem::path keyFile)
    : secretsFile_(std::move(secretsFile)), keyFile_(std::move(keyFile)) {
    // A repeated sodium_init returns 1, so only a negative result is a failure.
    if (sodium_init() < 0) {
        blockedReason_ = "the crypto library failed to start";
        log::Error("[Secrets] " + blockedReason_);
        return;
    }
    Load();
}

SecretStore::~SecretStore() {
    // A plain fill of memory that is about to be freed may be optimised away; sodium_memzero is
    // not.
    sodium_memzero(key_.data(), key_.size());
    for (auto& [name, secret] : secrets_) {
        sodium_memzero(secret.data(), secret.size());
    }
}

// False has two meanings, told apart by blockedReason_. It is set when the key file could not be
// read, and stays empty when the file is missing or has the wrong size; in that case key_ stays
// empty too and the next write makes a new key.
bool SecretStore::LoadKey() {
    auto read = private_file::Read(keyFile_);
    Wiped key{std::move(read.bytes)};
    switch (read.status) {
        case private_file::ReadStatus::Missing:
            return false;
        case private_file::ReadStatus::Failed:
            blockedReason_ = read.error;
            LogProblem(keyFile_, read.error + "; secrets are unavailable");
            return false;
        case private_file::ReadStatus::Ok:
            break;
    }
    if (key.bytes.size() != crypto_secretbox_KEYBYTES) {
        LogProblem(keyFile_, "the key file is damaged; stored secrets are lost");
        return false;
    }
    key_ = key.bytes;
    return true;
}

void SecretStore::Load() {
    const bool haveKey = LoadKey();
    if (!blockedReason_.empty()) {
        return;
    }
    const auto read = private_file::Read(secretsFile_);
    if (read.status == private_file::ReadStatus::Missing) {
        return;
    }
    if (read.status == private_file::ReadStatus::Failed) {
        blockedReason_ = read.error;
        LogProblem(secretsFile_, read.error + "; secrets are unavailable");
        return;
    }
    // Writes are not blocked here: the next one makes a new key and replaces this file.
    if (!haveKey) {
        LogProblem(secretsFile_, "no key to open the stored secrets; they are lost");
        return;
    }
    const std::string_view file(read.bytes);
    constexpr std::size_t header = kFileMagic.size() + crypto_secretbox_NONCEBYTES;
    // With a 24-byte nonce and a 16-byte tag the header is 4 + 24 = 28 bytes and the smallest file
    // 28 + 16 = 44. This check also keeps the size subtractions below from wrapping round.
    if (file.size() < header + crypto_secretbox_MACBYTES ||
        file.substr(0, kFileMagic.size()) != kFileMagic) {
        LogProblem(secretsFile_, "the secrets file is damaged; stored secrets are lost");
        return;
    }
    const auto* nonce = reinterpret_cast<const unsigned char*>(file.data() + kFileMagic.size());
    const auto* box = reinterpret_cast<const unsigned char*>(file.data() + header);
    const std::size_t boxSize = file.size() - header;
    Wiped plain{std::string(boxSize - crypto_secretbox_MACBYTES, '\0')};
    SecretMap secrets;
    // The tag is verified during opening, so a wrong key or a changed byte fails before
    // Deserialize sees any content. The scratch map keeps secrets_ empty if either step fails.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.bytes.data()), box,
                                   boxSize, nonce,
                                   reinterpret_cast<const unsigned char*>(key_.data())) != 0 ||
        !Deserialize(plain.bytes, secrets)) {
        LogProblem(secretsFile_, "the secrets file does not open; stored secrets are lost");
        return;
    }
    secrets_ = std::move(secrets);
}

StorageResult SecretStore::EnsureKey() {
    if (!key_.empty()) {
        return StorageResult::Success();
    }
    Wiped key{std::string(crypto_secretbox_KEYBYTES, '\0')};
    crypto_secretbox_keygen(reinterpret_cast<unsigned char*>(key.bytes.data()));
    // A key alone holds no secret: the secrets written next sync the folder they share before
    // anything is reported stored, and a key lost to a crash before then loses nothing stored.
    const auto folderSync = keyFile_.parent_path() == secretsFile_.parent_path()
                                ? private_file::FolderSync::ByNextWrite
                                : private_file::FolderSync::Now;
    auto result = private_file::WriteAtomically(keyFile_, key.bytes, folderSync);
    // key_ is set only after the file was written, so no secrets are encrypted under a key that
    // was not stored. After a failure the next write generates another key.
    if (result) {
        key_ = key.bytes;
    }
    return result;
}

// Takes the complete next state, not a difference. On failure secrets_ keeps its old content, so
// Get goes on returning the former values.
StorageResult SecretStore::Write(SecretMap next) {
    auto result = blockedReason_.empty() ? EnsureKey() : StorageResult::Failure(blockedReason_);
    if (result) {
        Wiped plain{Serialize(next)};
        std::string file(kFileMagic);
        file.resize(kFileMagic.size() + crypto_secretbox_NONCEBYTES);
        // Points into the file string, so it is used before the box is appended, which may move
        // the buffer. The nonce is drawn anew for each write because repeating one under the same
        // key would break the encryption.
        auto* nonce = reinterpret_cast<unsigned char*>(file.data() + kFileMagic.size());
        randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
        std::string box(plain.bytes.size() + crypto_secretbox_MACBYTES, '\0');
        crypto_secretbox_easy(reinterpret_cast<unsigned char*>(box.data()),
                              reinterpret_cast<const unsigned char*>(plain.bytes.data()),
                              plain.bytes.size(), nonce,
                              reinterpret_cast<const unsigned char*>(key_.data()));
        file += box;
        result = private_file::WriteAtomically(secretsFile_, file);
    }
    if (!result) {
        LogProblem(secretsFile_, "could not store the secrets: " + result.Error());
        return result;
    }
    secrets_ = std::move(next);
    return result;
}

std::optional<std::string> SecretStore::Get(std::string_view name) const {
    const auto it = secrets_.find(name);
    return it == secrets_.end() ? std::nullopt : std::optional<std::string>(it->second);
}

StorageResult SecretStore::Set(std::string_view name, std::string_view secret) {
    return SetAll({{name, secret}});
}

// One copy and one write cover the whole list. If a name appears twice, the later secret wins.
StorageResult SecretStore::SetAll(Secrets secrets) {
    SecretMap next = secrets_;
    for (const auto& [name, secret] : secrets) {
        next.insert_or_assign(std::string(name), std::string(secret));
    }
    return Write(std::move(next));
}

StorageResult SecretStore::Delete(std::string_view name) {
    // An unknown name needs no write, so deleting it succeeds even while writes are blocked.
    if (secrets_.find(name) == secrets_.end()) {
        return StorageResult::Success();
    }
    SecretMap next = secrets_;
    next.erase(next.find(name));
    return Write(std::move(next));
}

}  // namespace engine
