#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// Everything that decides a battle, as the contents of the files of a battle folder.
struct BattleFiles {
    using Bytes = std::vector<uint8_t>;

    std::map<std::string, Bytes> tables;  ///< "sdata/<name>.SvrFile", by name.
    std::map<int32_t, Bytes> maps;        ///< "map/<id>.svrmap", by id.
    Bytes input;                          ///< "input.bin"
    std::string orders;                   ///< "orders.txt", which may be absent; see BattleRunner.

    /// Answers what could not be read, or an empty text.
    [[nodiscard]] std::string readFrom(const std::filesystem::path& folder);

    /// Creates the folder as needed. False when a file could not be written.
    [[nodiscard]] bool writeTo(const std::filesystem::path& folder) const;
};
