/*
 * Turns a billing price into display text, optionally scaled by a multiplier. TryGetProductPrice
 * passes the store's own text through for multipliers up to 1 and otherwise calls
 * CreateFakeDiscountPrice. That one has FindAmount locate the number, multiplies it and puts the
 * result back between the untouched text before and after it. An empty result means failure
 * throughout.
 */
#include "shop/store/StoreExtensionService.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "foundation/contracts/config/ITimeService.h"

namespace game {
namespace {

// std::isdigit is undefined for negative values other than EOF, and bytes of a currency sign such
// as "€" can be negative as char, hence the cast.
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool IsSeparator(char c) {
    return c == '.' || c == ',';
}

// Begin and end are byte offsets into the text, with end one past the last digit.
struct Amount {
    std::size_t begin = 0;
    std::size_t end = 0;
    double value = 0.0;
    char decimalSeparator = '.';
};

// The text's one amount: digits with separators between them. None when there is no amount
// or a second one.
std::optional<Amount> FindAmount(const std::string& text) {
    const std::size_t begin = text.find_first_of("0123456789");
    if (begin == std::string::npos) {
        return std::nullopt;
    }
    std::size_t end = begin;
    // A separator belongs to the amount only if a digit follows, so in "4.99." the final dot stays
    // outside.
    while (end < text.size() &&
           (IsDigit(text[end]) ||
            (IsSeparator(text[end]) && end + 1 < text.size() && IsDigit(text[end + 1])))) {
        ++end;
    }
    if (text.find_first_of("0123456789", end) != std::string::npos) {
        return std::nullopt;
    }
    Amount amount{begin, end};
    const std::string number = text.substr(begin, end - begin);
    const std::size_t last = number.find_last_of(".,");
    // Up to two digits after the last separator make it a decimal one. "1,299" has three, so it
    // reads as 1299, while "1,299.50" reads as 1299.5.
    const bool decimals = last != std::string::npos && number.size() - last - 1 <= 2;
    if (decimals) {
        amount.decimalSeparator = number[last];
    }
    std::string plain;
    for (std::size_t i = 0; i < number.size(); ++i) {
        if (IsDigit(number[i])) {
            plain += number[i];
        } else if (decimals && i == last) {
            plain += '.';
        }
    }
    amount.value = std::strtod(plain.c_str(), nullptr);
    return amount;
}

}  // namespace

bool StoreExtensionService::TryGetProductPrice(const std::optional<engine::BillingPrice>& price,
                                               double multiplier, std::string& priceText) {
    if (!time_.HasConnection() || !price) {
        return false;
    }
    // NaN fails this comparison and goes on to CreateFakeDiscountPrice, which rejects multipliers
    // that are not finite.
    if (multiplier <= 1.0) {
        priceText = price->localizedPrice;
        return !priceText.empty();
    }
    priceText = CreateFakeDiscountPrice(price->localizedPrice, price->isoCurrencyCode, multiplier);
    return !priceText.empty();
}

std::string StoreExtensionService::CreateFakeDiscountPrice(const std::string& priceText,
                                                           const std::string& isoCurrency,
                                                           double multiplier) {
    if (priceText.empty() || isoCurrency.empty()) {
        return {};
    }
    engine::log::Info("Parsing " + priceText + " and " + isoCurrency);
    const std::optional<Amount> amount = FindAmount(priceText);
    if (!amount || !std::isfinite(multiplier)) {
        return {};
    }
    char written[64];
    std::snprintf(written, sizeof written, "%.2f", amount->value * multiplier);
    std::string scaled = written;
    // Gives the number back the separator the text used. Grouping is not rebuilt: "$1,299.50" at 2
    // becomes "$2599.00".
    if (const std::size_t point = scaled.find('.'); point != std::string::npos) {
        scaled[point] = amount->decimalSeparator;
    }
    return priceText.substr(0, amount->begin) + scaled + priceText.substr(amount->end);
}

}  // namespace game
