/*
 * Creates an issue in Jira with one authenticated POST and reports the outcome as a bool, a log
 * line and, on success, an event. The key comes from a callback that CreateJiraTask runs on each
 * call, so a changed key takes effect without rebuilding the object. ReadIssueTrackerKey can serve
 * as that callback's source. The object must outlive a running task, which raises the object's
 * event after the request returns.
 */
#include "debug/tools/JiraIntegration.h"

#if ASHCAMP_DEBUG_TOOLS

#include <sodium.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <utility>

#include "debug/tools/SecretFile.h"
#include "engine/core/Log.h"
#include "engine/http/IHttpClient.h"

namespace game {
namespace {

// The length from libsodium counts the closing NUL: 3 bytes need 4 characters, so 5 are reserved
// and the resize cuts the text back to 4. Without the cut the NUL would end up in the
// Authorization header.
std::string Base64(const std::string& bytes) {
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(),
                      reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    text.resize(text.find('\0'));
    return text;
}

std::string TrimEnd(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' ||
                             text.back() == '\t')) {
        text.pop_back();
    }
    return text;
}

}  // namespace

std::optional<std::string> ReadIssueTrackerKey(
    const std::optional<std::filesystem::path>& keyFile) {
    // A variable that is set wins even when it is blank: the file is then not consulted and the
    // caller gets an empty key. A value of "abc \r\n" comes back as "abc".
    if (const char* fromEnvironment = std::getenv("ASHCAMP_ISSUE_TRACKER_KEY")) {
        return TrimEnd(fromEnvironment);
    }
    if (!keyFile) {
        return std::nullopt;
    }
    return ReadSecretFile(*keyFile);
}

JiraIntegration::JiraIntegration(engine::IHttpClient& http, IssueTrackerSite site, KeySource apiKey)
    : http_(http), site_(std::move(site)), apiKey_(std::move(apiKey)) {}

std::string JiraIntegration::RequestBody(const std::string& summary, const std::string& description,
                                         const std::string& assigneeAccountId,
                                         const std::string& priorityId,
                                         const std::string& projectName) {
    // The ordered type keeps insertion order, where the plain json type would sort the keys.
    nlohmann::ordered_json fields;
    fields["project"] = {{"key", projectName}};
    fields["summary"] = summary;
    fields["description"] = description;
    fields["issuetype"] = {{"id", kIssueTypeId}};
    fields["assignee"] = {{"accountId", assigneeAccountId}};
    fields["priority"] = {{"id", priorityId}};
    nlohmann::ordered_json body;
    body["fields"] = std::move(fields);
    // Invalid UTF-8 in a summary or description becomes the replacement character; the default
    // handler would throw instead.
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

engine::Task<bool> JiraIntegration::CreateJiraTask(std::string summary, std::string description,
                                                   std::string assigneeAccountId,
                                                   std::string priorityId,
                                                   std::string projectName) {
    // An unset callback counts as no key, since calling an empty std::function would throw.
    const std::optional<std::string> apiKey = apiKey_ ? apiKey_() : std::nullopt;
    if (!apiKey) {
        engine::log::Error(
            "API Key Config is missing or not found. Please ensure the SoundJiraApiConfig asset is "
            "available.");
        co_return false;
    }
    if (apiKey->empty()) {
        engine::log::Error(
            "API Key is empty. Please ensure the SoundJiraApiConfig asset contains a valid API "
            "key.");
        co_return false;
    }
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = site_.jiraDomain + jiraEndpoint;
    request.contentType = "application/json";
    request.body = RequestBody(summary, description, assigneeAccountId, priorityId, projectName);
    request.headers.emplace("Authorization", "Basic " + Base64(site_.username + ":" + *apiKey));
    const engine::HttpResponse response = co_await http_.Send(std::move(request));
    if (response.Succeeded()) {
        engine::log::Info("Jira issue created successfully!");
        // Handlers run before the task yields its result, so they see the event ahead of the
        // awaiting caller.
        OnJiraTaskCreated.Raise();
        co_return true;
    }
    // An answer is described by its status, such as "HTTP 400"; with no answer there is no status
    // to show, so the transport error and its text are used.
    const std::string error = response.Answered() ? "HTTP " + std::to_string(response.status)
                                                  : std::string(engine::ToString(response.error)) +
                                                        ": " + response.errorText;
    engine::log::Error("Error: " + error + "\nResponse: " + response.body);
    co_return false;
}

}  // namespace game

#endif
