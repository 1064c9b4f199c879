#pragma once

#include "config/localization/ICSVService.h"
#include "engine/di/Declarations.h"

namespace game {

// Reads tables with a header line. Lines end with CR LF, LF CR, LF or CR. A row whose first
// field is empty is skipped. Each field loses its backslashes, and one that reads as a whole
// number or a decimal number is written again in plain invariant form ("007" is "7", "12.50"
// is "12.5").
class CSVService final : public ICSVService {
public:
    using Deps = engine::Deps<>;
    using Contracts = engine::Contracts<ICSVService>;

    // Larger texts are refused, so a broken file cannot exhaust memory.
    static constexpr std::size_t MaxTextBytes = 16 * 1024 * 1024;

    bool Write(const std::string& filePath, const std::vector<std::vector<std::string>>& data,
               bool append) override;
    std::vector<CsvRow> Read(const TextAsset& asset) override;
    std::vector<std::string> ReadLine(const TextAsset& asset, int index) override;
};

}  // namespace game
