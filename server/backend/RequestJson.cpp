/*
 * Turns request bodies into JSON objects and reads typed members from them. The typed readers all
 * look a member up through Member, so they share its two spellings and its treatment of null, and
 * they report a wrong type as an ApiError naming the member.
 */
#include "server/backend/RequestJson.h"

#include <ctime>

#include "engine/schema/JsonInterop.h"
#include "server/backend/ApiError.h"

namespace localserver::backend {
namespace {

// Drops each underscore and raises the letter after it: "display_name" becomes "displayName".
std::string CamelCase(std::string_view snake) {
    std::string camel;
    bool upper = false;
    for (const char c : snake) {
        if (c == '_') {
            upper = true;
        } else {
            camel += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            upper = false;
        }
    }
    return camel;
}

ApiError WrongType(std::string_view name, std::string_view expected) {
    return ApiError::BadInput("Invalid value of " + std::string(name) + ": expected " +
                              std::string(expected) + ".");
}

}  // namespace

nlohmann::json ParseObjectBody(std::string_view body) {
    if (body.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        return nlohmann::json::object();
    }
    auto json = engine::ParseBoundedJson(body);
    if (json.is_discarded() || !json.is_object()) {
        throw ApiError::BadInput("The request body is not a JSON object.");
    }
    return json;
}

// The snake_case name is tried first, but a null there does not end the search: {"lang_tag": null,
// "langTag": "en"} gives "en". The pointer leads into the given object, so that object must
// outlive it.
const nlohmann::json* Member(const nlohmann::json& object, std::string_view snakeName) {
    for (const auto& name : {std::string(snakeName), CamelCase(snakeName)}) {
        if (const auto it = object.find(name); it != object.end() && !it->is_null()) {
            return &*it;
        }
    }
    return nullptr;
}

// Absent, null and "" all come back as an empty text; a caller that must tell them apart has to
// use Member.
std::string StringMember(const nlohmann::json& object, std::string_view snakeName) {
    const auto* member = Member(object, snakeName);
    if (!member) {
        return {};
    }
    if (!member->is_string()) {
        throw WrongType(snakeName, "a text");
    }
    return member->get<std::string>();
}

std::optional<std::int64_t> IntegerMember(const nlohmann::json& object,
                                          std::string_view snakeName) {
    const auto* member = Member(object, snakeName);
    if (!member) {
        return std::nullopt;
    }
    // A number written with a fraction is refused even when it is whole, such as 5.0.
    if (!member->is_number_integer()) {
        throw WrongType(snakeName, "an integer");
    }
    return member->get<std::int64_t>();
}

// An empty object gives an empty map, distinct from the null of an absent member. One value that
// is not a text refuses the whole map.
std::optional<std::map<std::string, std::string>> StringMapMember(const nlohmann::json& object,
                                                                  std::string_view snakeName) {
    const auto* member = Member(object, snakeName);
    if (!member) {
        return std::nullopt;
    }
    if (!member->is_object()) {
        throw WrongType(snakeName, "an object of texts");
    }
    std::map<std::string, std::string> map;
    for (const auto& [key, value] : member->items()) {
        if (!value.is_string()) {
            throw WrongType(snakeName, "an object of texts");
        }
        map.emplace(key, value.get<std::string>());
    }
    return map;
}

// Formats in UTC, which the literal Z promises; 0 gives "1970-01-01T00:00:00Z". gmtime_r fills a
// local struct, so concurrent requests share no buffer.
std::string Rfc3339(std::int64_t unixSeconds) {
    const std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace localserver::backend
