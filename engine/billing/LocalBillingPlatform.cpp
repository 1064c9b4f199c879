/*
 * Runs a whole store from one Stored value that is mirrored in a JSON file. The constructor starts
 * libsodium, then Load reads the file and UseSeed derives the signing keys from its seed. Each
 * later change copies stored_, edits the copy and hands it to Keep, which writes the file before
 * it takes the copy as the state. Purchase follows the next scripted outcome; a paid one gets its
 * id and receipt from Pay and stays in the open list until Acknowledge removes it. Once
 * blockedReason_ is set, Keep refuses all further changes.
 */
#include "engine/billing/LocalBillingPlatform.h"

#include <sodium.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/billing/BillingReceipt.h"
#include "engine/billing/CultureCurrencies.h"
#include "engine/core/Log.h"
#include "engine/schema/JsonInterop.h"
#include "engine/storage/AsideName.h"
#include "engine/storage/PrivateFile.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr int kFormat = 1;

// These names are what the file holds, so renaming one makes files that use it unreadable. The
// return after the switch serves values outside the enum.
const char* OutcomeName(BillingOutcome outcome) {
    switch (outcome) {
        case BillingOutcome::Purchased:
            return "purchased";
        case BillingOutcome::Cancelled:
            return "cancelled";
        case BillingOutcome::Failed:
            return "failed";
        case BillingOutcome::Deferred:
            return "deferred";
    }
    return "failed";
}

// Searches through OutcomeName, so reading and writing share one spelling. A new outcome has to
// join this list as well as the switch, or a file that holds it is refused on load.
BillingOutcome OutcomeNamed(const std::string& name) {
    for (BillingOutcome outcome : {BillingOutcome::Purchased, BillingOutcome::Cancelled,
                                   BillingOutcome::Failed, BillingOutcome::Deferred}) {
        if (name == OutcomeName(outcome)) {
            return outcome;
        }
    }
    throw std::invalid_argument("unknown outcome \"" + name + "\"");
}

// A missing field reads as empty text, while one of another type throws. Callers that need a value
// test for empty themselves, as Deserialize does for transaction ids.
std::string Text(const Json& json, const char* name) {
    const auto found = json.find(name);
    if (found == json.end()) {
        return {};
    }
    if (!found->is_string()) {
        throw std::invalid_argument(std::string(name) + " is not a text");
    }
    return found->get<std::string>();
}

std::string DecodeSeed(const std::string& text) {
    std::optional<std::string> seed = billing_receipt::Decode(text);
    if (!seed) {
        throw std::invalid_argument("its key does not read");
    }
    return std::move(*seed);
}

Json RequestJson(const BillingRequest& request) {
    return {{"product_id", request.productId},
            {"account_id", request.accountId},
            {"payload", request.payload}};
}

BillingRequest RequestFrom(const Json& json) {
    if (!json.is_object()) {
        throw std::invalid_argument("a purchase is not an object");
    }
    return {Text(json, "product_id"), Text(json, "account_id"), Text(json, "payload")};
}

// Lists are written in their order in memory, which carries meaning: the first outcome is the next
// one used, and open purchases run from oldest to newest.
std::string Serialize(const LocalBillingPlatform::Stored& stored) {
    Json json{{"format", kFormat}, {"seed", billing_receipt::Encode(stored.seed)}};
    json["prices"] = stored.prices;
    Json outcomes = Json::array();
    for (BillingOutcome outcome : stored.outcomes) {
        outcomes.push_back(OutcomeName(outcome));
    }
    json["outcomes"] = std::move(outcomes);
    Json open = Json::array();
    for (const BillingPurchase& purchase : stored.open) {
        // Shares the three request fields with the deferred entries, so RequestFrom can read both
        // kinds of entry.
        Json entry = RequestJson({purchase.productId, purchase.accountId, purchase.payload});
        entry["transaction_id"] = purchase.transactionId;
        entry["receipt"] = purchase.receipt;
        open.push_back(std::move(entry));
    }
    json["open"] = std::move(open);
    Json deferred = Json::array();
    for (const BillingRequest& request : stored.deferred) {
        deferred.push_back(RequestJson(request));
    }
    json["deferred"] = std::move(deferred);
    return json.dump(2);
}

// Returns a reference, either into the caller's JSON or to a static empty array, so that looping
// over a missing list is valid. The JSON passed in must outlive the result.
const Json& ListIn(const Json& json, const char* name) {
    static const Json kNone = Json::array();
    const auto found = json.find(name);
    if (found == json.end()) {
        return kNone;
    }
    if (!found->is_array()) {
        throw std::invalid_argument(std::string(name) + " is not a list");
    }
    return *found;
}

// Throws std::invalid_argument naming what does not read. A missing seed is left empty.
LocalBillingPlatform::Stored Deserialize(const std::string& bytes) {
    std::string error;
    const Json json = ParseBoundedJson(bytes, &error);
    if (json.is_discarded() || !json.is_object()) {
        throw std::invalid_argument(error.empty() ? "not a JSON object" : error);
    }
    // A file without a format counts as the current one, which lets a file written by hand leave
    // it out.
    if (json.value("format", kFormat) != kFormat) {
        throw std::invalid_argument("an unknown format");
    }
    LocalBillingPlatform::Stored stored;
    if (const std::string seed = Text(json, "seed"); !seed.empty()) {
        stored.seed = DecodeSeed(seed);
    }
    if (const auto prices = json.find("prices"); prices != json.end()) {
        if (!prices->is_object()) {
            throw std::invalid_argument("prices is not an object");
        }
        for (const auto& [id, micros] : prices->items()) {
            // Numbers with a fraction are refused, even 4.0. An unsigned value beyond the signed
            // 64-bit range turns negative in the conversion and is refused by the same test.
            if (!micros.is_number_integer() || micros.get<std::int64_t>() < 0) {
                throw std::invalid_argument("the price of " + id + " is not a whole amount");
            }
            stored.prices[id] = micros.get<std::int64_t>();
        }
    }
    for (const Json& outcome : ListIn(json, "outcomes")) {
        if (!outcome.is_string()) {
            throw std::invalid_argument("an outcome is not a text");
        }
        stored.outcomes.push_back(OutcomeNamed(outcome.get<std::string>()));
    }
    for (const Json& entry : ListIn(json, "open")) {
        const BillingRequest request = RequestFrom(entry);
        stored.open.push_back({request.productId, request.accountId, request.payload,
                               Text(entry, "transaction_id"), Text(entry, "receipt")});
        // Acknowledge finds a purchase by its id and the backend checks its receipt, so an entry
        // lacking either could not be completed. One such entry makes the whole file count as
        // unreadable.
        if (stored.open.back().transactionId.empty() || stored.open.back().receipt.empty()) {
            throw std::invalid_argument("an open purchase has no transaction or receipt");
        }
    }
    for (const Json& entry : ListIn(json, "deferred")) {
        stored.deferred.push_back(RequestFrom(entry));
    }
    return stored;
}

// Twelve random bytes become 24 hex digits, and the buffer has one more place for the terminating
// zero. With the prefix an id is 30 characters long.
std::string NewTransactionId() {
    unsigned char bytes[12];
    randombytes_buf(bytes, sizeof bytes);
    char hex[sizeof bytes * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    return std::string("local-") + hex;
}

std::int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void LogProblem(const std::filesystem::path& file, const std::string& problem) {
    log::Error("[Billing] " + file.string() + ": " + problem);
}

}  // namespace

LocalBillingPlatform::LocalBillingPlatform(std::filesystem::path file, std::string culture)
    : file_(std::move(file)), culture_(std::move(culture)) {
    bool known = false;
    // An unknown culture is worth a warning but does not block the store, since the lookup falls
    // back to a usable currency.
    CurrencyOfCulture(culture_, &known);
    if (!known) {
        log::Warning("[Billing] No currency is known for the culture \"" + culture_ +
                     "\"; prices are in US dollars");
    }
    // sodium_init returns 1 when the library is already running, so a negative result alone means
    // failure. It has to come before Load, which may make a seed and derive keys.
    if (sodium_init() < 0) {
        blockedReason_ = "the crypto library failed to start";
        LogProblem(file_, blockedReason_);
        return;
    }
    Load();
}

// sodium_memzero is used because a compiler may drop an ordinary clearing of memory that is about
// to be freed.
LocalBillingPlatform::~LocalBillingPlatform() {
    sodium_memzero(stored_.seed.data(), stored_.seed.size());
    sodium_memzero(secretKey_.data(), secretKey_.size());
}

// Ends in one of three ways: the file's state is in use, a fresh store has replaced a missing or
// damaged file, or blockedReason_ is set. A failed read must not be treated like a missing file,
// because starting fresh would write over purchases that may still be there.
void LocalBillingPlatform::Load() {
    const private_file::ReadResult read = private_file::Read(file_);
    if (read.status == private_file::ReadStatus::Failed) {
        blockedReason_ = read.error;
        LogProblem(file_, read.error + "; no purchase can be made until it reads");
        return;
    }
    if (read.status == private_file::ReadStatus::Missing) {
        StartFresh();
        return;
    }
    std::string problem;
    try {
        if (read.bytes.size() > kMaxFileBytes) {
            throw std::invalid_argument("it is larger than " + std::to_string(kMaxFileBytes) +
                                        " bytes");
        }
        stored_ = Deserialize(read.bytes);
        // A file prepared with prices or outcomes but no seed keeps them and gains a new key. The
        // key is written before use, as receipts signed with an unsaved one would not match the
        // key of the next start.
        if (stored_.seed.empty()) {
            Stored seeded = stored_;
            seeded.seed = billing_receipt::NewSeed();
            if (!Keep(std::move(seeded))) {
                // Set after Keep has failed, since Keep refuses to write while a reason is
                // present.
                blockedReason_ = "its new key cannot be kept";
                return;
            }
        }
        if (!UseSeed()) {
            throw std::invalid_argument("its key is not an Ed25519 seed");
        }
        return;
    } catch (const std::exception& error) {
        problem = error.what();
    }
    // The damaged file is renamed before anything new is written, so its contents survive for
    // inspection. If the rename fails, the store blocks itself instead of overwriting it.
    const std::filesystem::path aside = AsideName(file_, "damaged");
    std::error_code moved;
    std::filesystem::rename(file_, aside, moved);
    if (moved) {
        blockedReason_ = "it does not read and cannot be kept aside";
        LogProblem(file_, "it does not read (" + problem + ") and cannot be kept aside as " +
                              aside.string() + ": " + moved.message() +
                              "; no purchase can be made");
        return;
    }
    LogProblem(file_, "it does not read (" + problem + "); it is kept as " + aside.string() +
                          " and a fresh store is started");
    // The file may have parsed and failed at its key, in which case stored_ already holds its
    // data. Clearing it keeps those purchases from showing if StartFresh cannot write.
    stored_ = {};
    StartFresh();
}

void LocalBillingPlatform::StartFresh() {
    Stored fresh;
    fresh.seed = billing_receipt::NewSeed();
    if (!Keep(std::move(fresh))) {
        blockedReason_ = "its key cannot be kept";
        return;
    }
    UseSeed();
}

// Derives both keys from stored_.seed, so a seed has to be in the state first. On failure the
// earlier keys stay untouched.
bool LocalBillingPlatform::UseSeed() {
    std::optional<ReceiptKeys> keys = billing_receipt::KeysFromSeed(stored_.seed);
    if (!keys) {
        return false;
    }
    publicKey_ = std::move(keys->publicKey);
    secretKey_ = std::move(keys->secretKey);
    return true;
}

// The file is written first and the memory follows, so the state never runs ahead of what a
// restart would find. If the write fails, stored_ is as before and the caller's copy is dropped.
bool LocalBillingPlatform::Keep(Stored next, std::string* error) {
    if (!blockedReason_.empty()) {
        if (error) {
            *error = "the store's file " + file_.string() + " is unusable: " + blockedReason_;
        }
        return false;
    }
    if (const StorageResult written = private_file::WriteAtomically(file_, Serialize(next));
        !written) {
        LogProblem(file_, "cannot be written: " + written.Error());
        if (error) {
            *error = "the store cannot keep the purchase: " + written.Error();
        }
        return false;
    }
    stored_ = std::move(next);
    return true;
}

std::optional<BillingPrice> LocalBillingPlatform::Price(const std::string& productId) const {
    const auto found = stored_.prices.find(productId);
    if (found == stored_.prices.end()) {
        return std::nullopt;
    }
    const CultureCurrency& currency = CurrencyOfCulture(culture_);
    return BillingPrice{FormatPrice(found->second, currency), std::string(currency.isoCode),
                        found->second};
}

// Changes no state: the caller adds the result to a copy and passes that to Keep. The receipt is
// signed last because it covers the new transaction id, and it reads the fields from the purchase
// because those of the request have been moved away.
BillingPurchase LocalBillingPlatform::Pay(BillingRequest request) const {
    BillingPurchase purchase{std::move(request.productId),
                             std::move(request.accountId),
                             std::move(request.payload),
                             NewTransactionId(),
                             {}};
    purchase.receipt = billing_receipt::Sign(
        {purchase.transactionId, purchase.productId, purchase.accountId, NowSeconds()}, secretKey_);
    return purchase;
}

Task<BillingResult> LocalBillingPlatform::Purchase(BillingRequest request) {
    BillingResult result;
    // The refusals here come before the outcome queue is touched, so a bad request does not use up
    // a scripted outcome. They report Failed, the default of the result.
    if (request.productId.empty() || request.accountId.empty()) {
        result.error =
            request.productId.empty() ? "no product was named" : "no account is signed in";
        return Task<BillingResult>::FromResult(std::move(result));
    }
    if (request.payload.size() > kMaxPayloadBytes) {
        result.error = "the payload is larger than " + std::to_string(kMaxPayloadBytes) + " bytes";
        return Task<BillingResult>::FromResult(std::move(result));
    }
    Stored next = stored_;
    // With only Cancelled queued, the first purchase is cancelled and the second is paid. A
    // cancelled or declined purchase also goes through Keep, so its outcome is not replayed after
    // a restart.
    const BillingOutcome outcome =
        next.outcomes.empty() ? BillingOutcome::Purchased : next.outcomes.front();
    if (!next.outcomes.empty()) {
        next.outcomes.pop_front();
    }
    BillingPurchase paid;
    if (outcome == BillingOutcome::Purchased) {
        paid = Pay(std::move(request));
        next.open.push_back(paid);
    } else if (outcome == BillingOutcome::Deferred) {
        next.deferred.push_back(std::move(request));
    }
    if (!Keep(std::move(next), &result.error)) {
        return Task<BillingResult>::FromResult(std::move(result));
    }
    // The outcome is set after Keep has succeeded. Before that the result says Failed, so a caller
    // is not told of a payment that the file does not hold.
    result.outcome = outcome;
    if (outcome == BillingOutcome::Purchased) {
        result.purchase = std::move(paid);
    } else if (outcome == BillingOutcome::Failed) {
        result.error = "the payment was declined";
    }
    return Task<BillingResult>::FromResult(std::move(result));
}

bool LocalBillingPlatform::Acknowledge(const std::string& transactionId) {
    Stored next = stored_;
    const auto erased = std::erase_if(next.open, [&](const BillingPurchase& purchase) {
        return purchase.transactionId == transactionId;
    });
    // An unknown id returns false without writing the file.
    return erased > 0 && Keep(std::move(next));
}

std::vector<BillingPurchase> LocalBillingPlatform::OpenPurchases() const {
    return stored_.open;
}

bool LocalBillingPlatform::SetPrice(const std::string& productId, std::int64_t micros) {
    // Zero is accepted and makes the product free, which differs from having no price: Price then
    // returns an amount of 0 instead of none.
    if (micros < 0) {
        return false;
    }
    Stored next = stored_;
    next.prices[productId] = micros;
    return Keep(std::move(next));
}

bool LocalBillingPlatform::QueueOutcome(BillingOutcome outcome) {
    Stored next = stored_;
    next.outcomes.push_back(outcome);
    return Keep(std::move(next));
}

// Approved purchases join the end of the open list in the order they were deferred. They are
// signed now, so their receipts carry the time of approval. One write covers them all: if it
// fails, every request is still deferred.
bool LocalBillingPlatform::ApproveDeferred() {
    Stored next = stored_;
    for (BillingRequest& request : next.deferred) {
        next.open.push_back(Pay(std::move(request)));
    }
    next.deferred.clear();
    return Keep(std::move(next));
}

}  // namespace engine
