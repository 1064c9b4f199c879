/*
 * Takes create-issue requests for one configured account and keeps the accepted issues in memory.
 * The handler set up in Register checks the account first, then picks the fields out of the JSON
 * body, and answers at the first check that fails. Only a request that passes them all takes the
 * mutex and joins the list, which Issues copies under the same mutex. Ids and keys are counted
 * from the list's size, so they stay distinct only while the list does nothing but grow.
 */
#include "server/devtools/IssueTrackerRoutes.h"

#include <httplib.h>
#include <sodium.h>

#include <nlohmann/json.hpp>

#include "engine/schema/JsonInterop.h"
#include "server/JsonAnswer.h"

namespace localserver {
namespace {

constexpr std::string_view kBasic = "Basic ";

// Decoded bytes never outnumber their base64 characters, so a buffer as long as the text is
// enough: "dTpr" has 4 characters and gives the 3 bytes "u:k". The string is then cut to the real
// length.
std::optional<std::string> DecodeBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    std::size_t length = 0;
    // With no characters to ignore and no end pointer, the call fails unless the whole text is
    // valid base64, so trailing junk is refused too.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                          text.size(), nullptr, &length, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

// The text at /member/name when it is one, else empty.
std::string Text(const nlohmann::json& fields, const char* member, const char* name = nullptr) {
    const auto found = fields.find(member);
    if (found == fields.end()) {
        return {};
    }
    if (name == nullptr) {
        return found->is_string() ? found->get<std::string>() : std::string();
    }
    // A member of the wrong kind reads like an absent one: "project": "AB" instead of {"key":
    // "AB"} gives an empty text, which the handler then reports as a missing project.
    if (!found->is_object()) {
        return {};
    }
    const auto inner = found->find(name);
    return inner != found->end() && inner->is_string() ? inner->get<std::string>() : std::string();
}

// The result points into `body`, which must outlive it; null stands for a body without a "fields"
// object.
const nlohmann::json* FieldsOf(const nlohmann::json& body) {
    if (!body.is_object()) {
        return nullptr;
    }
    const auto fields = body.find("fields");
    return fields != body.end() && fields->is_object() ? &*fields : nullptr;
}

void Refuse(httplib::Response& response, int status, const std::string& field,
            const std::string& message) {
    // Both containers get their kind up front, so the one left unused is sent as {} or [] and not
    // as null.
    nlohmann::json errors = nlohmann::json::object();
    nlohmann::json messages = nlohmann::json::array();
    if (field.empty()) {
        messages.push_back(message);
    } else {
        errors[field] = message;
    }
    Answer(response, status, {{"errorMessages", messages}, {"errors", errors}});
}

}  // namespace

std::vector<IssueTrackerRoutes::Issue> IssueTrackerRoutes::Issues() const {
    std::lock_guard lock(mutex_);
    return issues_;
}

bool IssueTrackerRoutes::Authorized(const std::string& header) const {
    if (header.rfind(kBasic, 0) != 0) {
        return false;
    }
    const auto account = DecodeBase64(std::string_view(header).substr(kBasic.size()));
    // Without the check for an empty user, an account that was never set would be matched by a
    // header that decodes to ":".
    if (!account || credentials_.trackerUser.empty()) {
        return false;
    }
    return SameSecret(*account, credentials_.trackerUser + ":" + credentials_.trackerKey);
}

void IssueTrackerRoutes::Register(RouteRegistry& routes, const ServerContext& context) {
    // Copied because the handler runs long after this call has returned; the handler also holds
    // `this`, so the object must outlive the routes.
    const std::string baseUrl = context.baseUrl;
    routes.Post(
        kCreateIssueRoute, "/rest/api/2/issue/?",
        [this, baseUrl](const httplib::Request& request, httplib::Response& response) {
            if (!Authorized(request.get_header_value("Authorization"))) {
                return Refuse(response, 401, {},
                              "You are not authenticated. Authentication required to "
                              "perform this operation.");
            }
            const nlohmann::json body = engine::ParseBoundedJson(request.body);
            const nlohmann::json* fields = FieldsOf(body);
            if (fields == nullptr) {
                return Refuse(response, 400, {}, "The request body is not {\"fields\": {...}}.");
            }
            // The values follow the member order of Issue. The key stays empty until the lock is
            // held; absent description, assignee or priority are kept as empty texts.
            Issue issue{{},
                        Text(*fields, "project", "key"),
                        Text(*fields, "summary"),
                        Text(*fields, "description"),
                        Text(*fields, "issuetype", "id"),
                        Text(*fields, "assignee", "accountId"),
                        Text(*fields, "priority", "id")};
            if (issue.project.empty()) {
                return Refuse(response, 400, "project", "project is required");
            }
            if (issue.summary.empty()) {
                return Refuse(response, 400, "summary", "You must specify a summary of the issue.");
            }
            if (issue.issueType.empty()) {
                return Refuse(response, 400, "issuetype", "issue type is required");
            }
            // Counting and appending share one lock, otherwise two requests at once could get the
            // same number.
            std::lock_guard lock(mutex_);
            // The count runs over all projects: a first issue in AB gets id 10000 and key AB-1, a
            // second one in CD gets 10001 and CD-2.
            const std::string id = std::to_string(10000 + issues_.size());
            issue.key = issue.project + "-" + std::to_string(issues_.size() + 1);
            Answer(response, 201,
                   {{"id", id}, {"key", issue.key}, {"self", baseUrl + "/rest/api/2/issue/" + id}});
            // Moved last, since the answer above still reads the key.
            issues_.push_back(std::move(issue));
        });
}

}  // namespace localserver
