#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What a receipt of the local store vouches for.
struct ReceiptFields {
    std::string transactionId;
    std::string productId;
    std::string accountId;
    std::int64_t purchaseTime = 0;  // Unix seconds
};

// An Ed25519 key pair of the local store. The texts are unpadded URL-safe base64.
struct ReceiptKeys {
    std::string publicKey;
    std::string secretKey;
};

// A receipt is "<fields>.<signature>": the fields as JSON, then the Ed25519 signature over
// those JSON bytes, each in unpadded URL-safe base64. Nothing here logs a key or a receipt.
namespace billing_receipt {

// The pair made from a 32-byte seed (as the store keeps it); none when the seed is not one.
std::optional<ReceiptKeys> KeysFromSeed(std::string_view seed);
std::string NewSeed();
std::string Sign(const ReceiptFields& fields, std::string_view secretKey);
// The fields when the receipt is well formed, not larger than kMaxReceiptBytes and signed
// by the public key; none otherwise.
std::optional<ReceiptFields> Verify(std::string_view receipt, std::string_view publicKey);

inline constexpr std::size_t kMaxReceiptBytes = 4096;

// Unpadded URL-safe base64; Decode gives none for a text that is not all of it.
std::string Encode(std::string_view bytes);
std::optional<std::string> Decode(std::string_view text);

}  // namespace billing_receipt
}  // namespace engine
