#include "engine/billing/BillingReceipt.h"

#include <sodium.h>

#include <nlohmann/json.hpp>

#include "engine/schema/JsonInterop.h"

namespace engine::billing_receipt {
namespace {

constexpr int kVariant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;

bool SodiumReady() {
    return sodium_init() >= 0;
}

std::optional<std::string> TextField(const nlohmann::json& json, const char* name) {
    const auto found = json.find(name);
    if (found == json.end() || !found->is_string() ||
        found->get_ref<const std::string&>().empty()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

}  // namespace

std::string Encode(std::string_view bytes) {
    std::string text(sodium_base64_encoded_len(bytes.size(), kVariant), '\0');
    sodium_bin2base64(text.data(), text.size(),
                      reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), kVariant);
    text.resize(text.size() - 1);  // the terminating zero
    return text;
}

std::optional<std::string> Decode(std::string_view text) {
    std::string bytes(text.size(), '\0');
    std::size_t length = 0;
    const char* end = nullptr;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                          text.size(), nullptr, &length, &end, kVariant) != 0 ||
        end != text.data() + text.size()) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

std::optional<ReceiptKeys> KeysFromSeed(std::string_view seed) {
    if (!SodiumReady() || seed.size() != crypto_sign_SEEDBYTES) {
        return std::nullopt;
    }
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
    crypto_sign_seed_keypair(publicKey, secretKey,
                             reinterpret_cast<const unsigned char*>(seed.data()));
    ReceiptKeys keys{Encode({reinterpret_cast<const char*>(publicKey), sizeof publicKey}),
                     Encode({reinterpret_cast<const char*>(secretKey), sizeof secretKey})};
    sodium_memzero(secretKey, sizeof secretKey);
    return keys;
}

std::string NewSeed() {
    std::string seed(crypto_sign_SEEDBYTES, '\0');
    if (SodiumReady()) {
        randombytes_buf(seed.data(), seed.size());
    }
    return seed;
}

std::string Sign(const ReceiptFields& fields, std::string_view secretKey) {
    const std::string body = nlohmann::json{
        {"transaction_id", fields.transactionId},
        {"product_id", fields.productId},
        {"account_id", fields.accountId},
        {"purchase_time",
         fields.purchaseTime}}.dump();
    std::optional<std::string> secret = Decode(secretKey);
    if (!SodiumReady() || !secret || secret->size() != crypto_sign_SECRETKEYBYTES) {
        return {};
    }
    unsigned char signature[crypto_sign_BYTES];
    crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(body.data()),
                         body.size(), reinterpret_cast<const unsigned char*>(secret->data()));
    sodium_memzero(secret->data(), secret->size());
    return Encode(body) + "." +
           Encode({reinterpret_cast<const char*>(signature), sizeof signature});
}

std::optional<ReceiptFields> Verify(std::string_view receipt, std::string_view publicKey) {
    const std::size_t dot = receipt.find('.');
    if (!SodiumReady() || receipt.size() > kMaxReceiptBytes || dot == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::string> key = Decode(publicKey);
    const std::optional<std::string> body = Decode(receipt.substr(0, dot));
    const std::optional<std::string> signature = Decode(receipt.substr(dot + 1));
    if (!key || key->size() != crypto_sign_PUBLICKEYBYTES || !body || !signature ||
        signature->size() != crypto_sign_BYTES ||
        crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature->data()),
                                    reinterpret_cast<const unsigned char*>(body->data()),
                                    body->size(),
                                    reinterpret_cast<const unsigned char*>(key->data())) != 0) {
        return std::nullopt;
    }
    const nlohmann::json json = ParseBoundedJson(*body);
    if (!json.is_object()) {
        return std::nullopt;
    }
    const auto transaction = TextField(json, "transaction_id");
    const auto product = TextField(json, "product_id");
    const auto account = TextField(json, "account_id");
    const auto time = json.find("purchase_time");
    if (!transaction || !product || !account || time == json.end() || !time->is_number_integer()) {
        return std::nullopt;
    }
    return ReceiptFields{*transaction, *product, *account, time->get<std::int64_t>()};
}

}  // namespace engine::billing_receipt
