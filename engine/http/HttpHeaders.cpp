/*
 * Orders header names with A-Z folded to lower case, so "Content-Type" and "content-type" are
 * equivalent keys in the map, whatever the locale.
 */
#include "engine/http/HttpHeaders.h"

#include <algorithm>

namespace engine {

bool CaseInsensitiveLess::operator()(std::string_view a, std::string_view b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) < lower(y);
    });
}

}  // namespace engine
