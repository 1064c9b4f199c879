/*
 * Maps one result row of the users table to a plain struct, tying a fixed column list to the
 * reader that takes the values by position.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/backend/Database.h"

namespace localserver::backend {

// A row of the users table.
struct UserRow {
    // The order is a contract with Read, which knows columns by number only: google_id is the
    // ninth name and so column 8. A new column needs the same place here, among the fields and in
    // Read.
    static constexpr const char* kColumns =
        "id, username, display_name, avatar_url, lang_tag, location, timezone, metadata, "
        "google_id, create_time, update_time";

    std::string id;
    std::string username;
    std::string displayName;
    std::string avatarUrl;
    std::string langTag;
    std::string location;
    std::string timezone;
    std::string metadata;
    std::optional<std::string> googleId;
    std::int64_t createTime = 0;
    std::int64_t updateTime = 0;

    // From a statement that selected kColumns first.
    static UserRow Read(const Statement& row) {
        return {row.Text(0),         row.Text(1),    row.Text(2),    row.Text(3),
                row.Text(4),         row.Text(5),    row.Text(6),    row.Text(7),
                row.OptionalText(8), row.Integer(9), row.Integer(10)};
    }
};

}  // namespace localserver::backend
