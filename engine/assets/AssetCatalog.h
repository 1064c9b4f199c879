#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/schema/Schema.h"

namespace engine {

enum class AssetKind {
    Record,    // a configuration asset: JSON read into the registered type `type`
    Template,  // a one-root template file
    Scene,     // a scene file
    Text,      // raw text handed out as it is
};

// One asset of the catalog. `path` is relative to the data folder.
struct CatalogEntry {
    std::string address;
    std::string guid;
    std::string kind = "record";
    std::string type;
    std::string path;
    std::vector<std::string> labels;

    AssetKind Kind() const;
    bool HasLabel(std::string_view label) const;

    static void Describe(Schema<CatalogEntry>& s);
};

struct CatalogDocument {
    std::vector<CatalogEntry> assets;
    static void Describe(Schema<CatalogDocument>& s) {
        s.Field("assets", &CatalogDocument::assets);
    }
};

struct CatalogParseResult;

// The index of data/: every asset's address, GUID, kind, type, file and labels, in file order.
// Addresses and GUIDs are unique across both (a key names one asset whichever it is).
class AssetCatalog {
public:
    AssetCatalog() = default;
    // A copy indexes its own entries. A move keeps the entries where they are, and with them the
    // texts the index views.
    AssetCatalog(const AssetCatalog& other);
    AssetCatalog& operator=(const AssetCatalog& other);
    AssetCatalog(AssetCatalog&&) noexcept = default;
    AssetCatalog& operator=(AssetCatalog&&) noexcept = default;

    // {"assets": [{"address": "Database", "guid": "...", "kind": "record",
    //              "type": "DatabaseConfig", "path": "configs/Database.json",
    //              "labels": ["config"]}, ...]}
    // "kind" is "record" (the default), "template", "scene" or "text"; records need a type.
    // Paths are relative, inside the data folder.
    static CatalogParseResult Parse(std::string_view text, std::string_view fileName);

    const std::vector<CatalogEntry>& Entries() const { return entries_; }
    // By address first, then by GUID.
    const CatalogEntry* Find(std::string_view key) const;
    // Addresses carrying the label, in catalog order.
    std::vector<std::string> AddressesWithLabel(std::string_view label) const;

private:
    // Indexes the entry's address and GUID; false when one names an entry indexed already.
    bool IndexKeysOf(std::size_t index, std::string_view& taken);

    std::vector<CatalogEntry> entries_;
    // Every address and GUID, viewed in its entry, to that entry: a boot looks up thousands of
    // keys, hashed so that each lookup compares one text and not a dozen, and indexed without a
    // copy of each.
    std::unordered_map<std::string_view, std::size_t> keys_;
};

struct CatalogParseResult {
    AssetCatalog catalog;
    std::string error;  // "<file>: <problem>"
    bool Ok() const { return error.empty(); }
};

}  // namespace engine
