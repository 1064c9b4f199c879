/*
 * Turns amounts of millionths into price texts by a fixed table of cultures. CurrencyOfCulture
 * picks the row, and FormatPrice rounds to its decimals, groups the whole part and puts the result
 * into its pattern. Both work from constant data and keep no state.
 */
#include "engine/billing/CultureCurrencies.h"

#include <array>

namespace engine {
namespace {

// The first row doubles as the fallback of CurrencyOfCulture, so it has to stay "en-US".
constexpr std::array kCurrencies = {
    CultureCurrency{"en-US", "USD", "${0}", '.', ",", 2},
    CultureCurrency{"en-GB", "GBP", "£{0}", '.', ",", 2},
    CultureCurrency{"en-IE", "EUR", "€{0}", '.', ",", 2},
    CultureCurrency{"de-DE", "EUR", "{0} €", ',', ".", 2},
    CultureCurrency{"fr-FR", "EUR", "{0} €", ',', " ", 2},
    CultureCurrency{"es-ES", "EUR", "{0} €", ',', ".", 2},
    CultureCurrency{"it-IT", "EUR", "{0} €", ',', ".", 2},
    CultureCurrency{"nl-NL", "EUR", "€ {0}", ',', ".", 2},
    CultureCurrency{"pt-BR", "BRL", "R$ {0}", ',', ".", 2},
    CultureCurrency{"pl-PL", "PLN", "{0} zł", ',', " ", 2},
    CultureCurrency{"tr-TR", "TRY", "₺{0}", ',', ".", 2},
    CultureCurrency{"ru-RU", "RUB", "{0} ₽", ',', " ", 2},
    CultureCurrency{"hi-IN", "INR", "₹{0}", '.', ",", 2},
    CultureCurrency{"ja-JP", "JPY", "￥{0}", '.', ",", 0},
};

// Inserts from the right, so the positions still to come do not shift: 1234567 becomes "1234,567",
// then "1,234,567".
std::string Grouped(std::int64_t whole, std::string_view separator) {
    std::string digits = std::to_string(whole);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), separator);
    }
    return digits;
}

}  // namespace

const CultureCurrency& CurrencyOfCulture(std::string_view culture, bool* known) {
    for (const CultureCurrency& currency : kCurrencies) {
        if (currency.culture == culture) {
            if (known) {
                *known = true;
            }
            return currency;
        }
    }
    if (known) {
        *known = false;
    }
    return kCurrencies.front();
}

// With 2 decimals, 4990000 gives a unit of 10000, 499 rounded units and a scale of 100, hence 4
// and 99. More than 6 decimals would bring the unit to 0 and divide by it.
std::string FormatPrice(std::int64_t micros, const CultureCurrency& currency) {
    std::int64_t unit = 1'000'000;
    for (int i = 0; i < currency.decimals; ++i) {
        unit /= 10;
    }
    const std::int64_t rounded = (micros + unit / 2) / unit;
    std::int64_t scale = 1;
    for (int i = 0; i < currency.decimals; ++i) {
        scale *= 10;
    }
    std::string amount = Grouped(rounded / scale, currency.groupSeparator);
    if (currency.decimals > 0) {
        std::string fraction = std::to_string(rounded % scale);
        // Pads on the left, so 5 hundredths read "05" and not "5".
        fraction.insert(0, static_cast<std::size_t>(currency.decimals) - fraction.size(), '0');
        amount += currency.decimalSeparator + fraction;
    }
    std::string text(currency.pattern);
    text.replace(text.find("{0}"), 3, amount);
    return text;
}

}  // namespace engine
