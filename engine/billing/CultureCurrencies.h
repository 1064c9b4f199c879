#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// How a culture's store writes its prices.
struct CultureCurrency {
    std::string_view culture;  // "de-DE"
    std::string_view isoCode;  // "EUR"
    // The price text with "{0}" for the amount ("{0} €").
    std::string_view pattern;
    char decimalSeparator = '.';
    std::string_view groupSeparator;
    int decimals = 2;
};

// The currency of a culture; the one of "en-US" for a culture not in the table, with
// `known` false.
const CultureCurrency& CurrencyOfCulture(std::string_view culture, bool* known = nullptr);
// An amount of millionths (not negative) written as the culture's store writes it ("4,99 €"),
// rounded half up to its decimals.
std::string FormatPrice(std::int64_t micros, const CultureCurrency& currency);

}  // namespace engine
