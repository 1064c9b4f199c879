#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/TextHash.h"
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
    std::vector<CatalogEntry> entries_;
    // Every address and GUID to its entry: a boot looks up thousands of keys, hashed so that
    // each lookup compares one text and not a dozen.
    std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>> keys_;
};

struct CatalogParseResult {
    AssetCatalog catalog;
    std::string error;  // "<file>: <problem>"
    bool Ok() const { return error.empty(); }
};

}  // namespace engine
