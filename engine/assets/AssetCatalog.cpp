/*
 * Turns the catalog's JSON into entries that can be found by address or GUID. Parse reads the
 * document, then checks and indexes the entries in order, stopping at the first problem. The index
 * holds views into the entries' own strings, so the entries must stay unchanged and in place once
 * they are indexed. Find returns pointers into the same storage.
 */
#include "engine/assets/AssetCatalog.h"

#include <algorithm>

#include "engine/math/Guid.h"
#include "engine/schema/Record.h"

namespace engine {

namespace {

bool KnownKind(std::string_view kind) {
    return kind == "record" || kind == "template" || kind == "scene" || kind == "text";
}

// Relative, without "..", so no catalog entry reaches outside the data folder. One pass over
// the characters: every start checks the thousand paths of the catalog.
bool PathStaysInside(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') {
        return false;
    }
    std::size_t segmentStart = 0;
    // Runs one step past the end with a made-up '/', so the last segment is checked like the
    // others: for "a/.." the step at index 4 compares "..".
    for (std::size_t i = 0; i <= path.size(); ++i) {
        const char c = i < path.size() ? path[i] : '/';
        // Refused anywhere in the path, which also rules out drive prefixes such as "C:".
        if (c == ':') {
            return false;
        }
        if (c == '/' || c == '\\') {
            if (path.substr(segmentStart, i - segmentStart) == "..") {
                return false;
            }
            segmentStart = i + 1;
        }
    }
    return true;
}

// Returns the first problem found, or empty text for a good entry. The address is checked first
// because the later messages quote it.
std::string CheckEntry(const CatalogEntry& entry) {
    if (entry.address.empty()) {
        return "an asset without an address";
    }
    if (!entry.guid.empty() && !Guid::Parse(entry.guid)) {
        return "\"" + entry.address + "\": guid \"" + entry.guid + "\" is not GUID text";
    }
    if (!KnownKind(entry.kind)) {
        return "\"" + entry.address + "\": unknown kind \"" + entry.kind + "\"";
    }
    if (entry.kind == "record" && entry.type.empty()) {
        return "\"" + entry.address + "\": a record needs a type";
    }
    if (!PathStaysInside(entry.path)) {
        return "\"" + entry.address + "\": path \"" + entry.path +
               "\" must be relative and inside the data folder";
    }
    return {};
}

}  // namespace

void CatalogEntry::Describe(Schema<CatalogEntry>& s) {
    s.Field("address", &CatalogEntry::address);
    s.Field("guid", &CatalogEntry::guid);
    s.Field("kind", &CatalogEntry::kind);
    s.Field("type", &CatalogEntry::type);
    s.Field("path", &CatalogEntry::path);
    s.Field("labels", &CatalogEntry::labels);
}

// Text that matches no other kind counts as a record. Parse has refused unknown kinds by then, so
// for a parsed entry this means "record".
AssetKind CatalogEntry::Kind() const {
    if (kind == "template") {
        return AssetKind::Template;
    }
    if (kind == "scene") {
        return AssetKind::Scene;
    }
    if (kind == "text") {
        return AssetKind::Text;
    }
    return AssetKind::Record;
}

bool CatalogEntry::HasLabel(std::string_view label) const {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

CatalogParseResult AssetCatalog::Parse(std::string_view text, std::string_view fileName) {
    CatalogParseResult result;
    const auto fail = [&](const std::string& problem) {
        // Drops entries that were already indexed, so a failed result never carries half a
        // catalog.
        result.catalog = {};
        result.error = std::string(fileName) + ": " + problem;
        return result;
    };
    CatalogDocument document;
    // Refusing unknown members turns a misspelled member name into an error instead of a silently
    // missing value.
    if (const ReadResult read = FromJson(text, document, ReadOptions{.rejectUnknownMembers = true});
        !read) {
        return fail(read.error);
    }
    AssetCatalog& catalog = result.catalog;
    // The entries move to their final place before indexing, since the keys will view their texts.
    catalog.entries_ = std::move(document.assets);
    catalog.keys_.reserve(2 * catalog.entries_.size());
    for (std::size_t index = 0; index < catalog.entries_.size(); ++index) {
        if (std::string problem = CheckEntry(catalog.entries_[index]); !problem.empty()) {
            return fail(problem);
        }
        if (std::string_view taken; !catalog.IndexKeysOf(index, taken)) {
            // The message copies the key before fail clears the entries that the view points into.
            return fail("the key \"" + std::string(taken) + "\" names two assets");
        }
    }
    return result;
}

// Copying the map as it is would leave its keys viewing the other catalog's strings.
AssetCatalog::AssetCatalog(const AssetCatalog& other) : entries_(other.entries_) {
    keys_.reserve(other.keys_.size());
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        std::string_view taken;
        IndexKeysOf(index, taken);  // the copied catalog's keys differ already
    }
}

// Makes the full copy first and then moves it in, so an exception while copying leaves this
// catalog as it was.
AssetCatalog& AssetCatalog::operator=(const AssetCatalog& other) {
    if (this != &other) {
        *this = AssetCatalog(other);
    }
    return *this;
}

// On false the entry's address may already be in the index, so the caller must discard the
// catalog, as Parse does. An entry whose GUID repeats its own address is refused too.
bool AssetCatalog::IndexKeysOf(std::size_t index, std::string_view& taken) {
    const CatalogEntry& entry = entries_[index];
    for (const std::string* key : {&entry.address, &entry.guid}) {
        if (!key->empty() && !keys_.try_emplace(*key, index).second) {
            taken = *key;
            return false;
        }
    }
    return true;
}

const CatalogEntry* AssetCatalog::Find(std::string_view key) const {
    if (key.empty()) {
        return nullptr;
    }
    const auto found = keys_.find(key);
    return found == keys_.end() ? nullptr : &entries_[found->second];
}

std::vector<std::string> AssetCatalog::AddressesWithLabel(std::string_view label) const {
    std::vector<std::string> addresses;
    for (const CatalogEntry& entry : entries_) {
        if (entry.HasLabel(label)) {
            addresses.push_back(entry.address);
        }
    }
    return addresses;
}

}  // namespace engine
