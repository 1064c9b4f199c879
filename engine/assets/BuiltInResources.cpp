/*
 * Loads JSON templates by relative path from one folder and keeps each parsed result for later
 * calls. LoadTemplate looks among the kept ones first, then checks the path, reads the file within
 * a size bound and parses it with the resolver and type registry. A failure at any of these steps
 * is logged and gives null. Only successes are kept, so a path that failed is tried again at the
 * next call.
 */
#include "engine/assets/BuiltInResources.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/scenefile/Template.h"

namespace engine {
namespace {

// Letters, digits and "_-. " in segments joined by "/"; no empty, "." or ".." segment, so a
// path can never leave the folder.
bool IsPlainRelativePath(std::string_view path) {
    if (path.empty()) {
        return false;
    }
    std::size_t start = 0;
    // The bound is inclusive so that a trailing slash still yields a last, empty segment: for "a/"
    // start reaches 2, the path's size, and the path is refused. Without a further slash, end is
    // the size and start passes it, which ends the loop.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") {
            return false;
        }
        for (const char c : segment) {
            const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                               (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.' ||
                               c == ' ';
            if (!plain) {
                return false;
            }
        }
        start = end + 1;
    }
    return true;
}

std::optional<std::string> ReadBounded(const std::filesystem::path& file, std::string& error) {
    std::error_code code;
    // The error_code overload reports through code instead of throwing, so a missing file becomes
    // an ordinary error text.
    const auto size = std::filesystem::file_size(file, code);
    if (code) {
        error = "not found";
        return std::nullopt;
    }
    // Checked before reading, so an oversized file is never brought into memory; one of exactly
    // 4194304 bytes still passes.
    if (size > BuiltInResources::kMaxFileBytes) {
        error = "larger than " + std::to_string(BuiltInResources::kMaxFileBytes) + " bytes";
        return std::nullopt;
    }
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    // Tests the input stream, which has failed when the file did not open. An empty file sets the
    // fail state on text only, so it goes on to the parser as an empty string.
    if (!stream) {
        error = "cannot be read";
        return std::nullopt;
    }
    return text.str();
}

}  // namespace

BuiltInResources::BuiltInResources(std::filesystem::path folder, IAssetResolver& assets,
                                   const TypeRegistry* types)
    : folder_(std::move(folder)), assets_(assets), types_(types) {}

std::shared_ptr<const Template> BuiltInResources::LoadTemplate(std::string_view path) {
    if (const auto kept = loaded_.find(path); kept != loaded_.end()) {
        return kept->second;
    }
    const auto fail = [path](const std::string& why) {
        log::Error("[Resources] Cannot load \"" + std::string(path) + "\": " + why);
        return nullptr;
    };
    if (!IsPlainRelativePath(path)) {
        return fail("not a plain relative path");
    }
    const std::string fileName = std::string(path) + ".json";
    std::string error;
    const std::optional<std::string> text = ReadBounded(folder_ / fileName, error);
    if (!text) {
        return fail(error);
    }
    const SceneFileEnvironment environment{types_, &assets_};
    TemplateParseResult parsed = ParseTemplate(*text, fileName, environment);
    if (!parsed.Ok()) {
        return fail(parsed.error);
    }
    // Kept under the path as asked for, without ".json", since that is what the lookup at the top
    // searches by.
    loaded_.emplace(std::string(path), parsed.value);
    return parsed.value;
}

}  // namespace engine
