/*
 * Loads a battle folder into memory and writes one back, passing the bytes on without looking
 * inside them. Both directions take their paths from the same constants and from tablePath, so a
 * change of layout reaches both. Reading stops at the first file that fails and names it, which
 * leaves what was loaded before it in the members.
 */
#include "battle-sim/BattleFiles.h"

#include <charconv>
#include <fstream>
#include <optional>

#include "fight/tables/CNewFightDataManage.h"

namespace fs = std::filesystem;

namespace {

constexpr auto kInputFile = "input.bin";
constexpr auto kOrdersFile = "orders.txt";
constexpr auto kMapFolder = "map";
constexpr auto kMapExtension = ".svrmap";

fs::path tablePath(const fs::path& folder, std::string_view name) {
    return folder / "sdata" / (std::string(name) + ".SvrFile");
}

// Takes "12.svrmap" as 12. "12b.svrmap" and "notes.txt" give nothing, as the number must come
// first and the extension follow at once. The text after the number runs to the terminator of
// `name`.
std::optional<int32_t> mapIDOf(const fs::path& file) {
    const std::string name = file.filename().string();
    int32_t id = 0;
    const auto [rest, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    return error == std::errc() && std::string_view(rest) == kMapExtension ? std::optional(id) : std::nullopt;
}

template <class Content>
bool readFile(const fs::path& path, Content& content) {
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    if (error) return false;
    content.resize(size);
    std::ifstream file(path, std::ios::binary);
    // Reading exactly `size` bytes does not reach for the end, so the stream stays good. A file
    // that shrank since it was measured fails here.
    return file.read(reinterpret_cast<char*>(content.data()), static_cast<std::streamsize>(size)).good();
}

template <class Content>
bool writeFile(const fs::path& path, const Content& content) {
    std::error_code ignored;  // The write then fails.
    fs::create_directories(path.parent_path(), ignored);
    std::ofstream file(path, std::ios::binary);
    // Flushing before the check brings out errors that would otherwise surface only in the
    // destructor, which reports nothing.
    return file.write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()))
        .flush()
        .good();
}

std::string cannotRead(const fs::path& path) {
    return "cannot read " + path.string();
}

}  // namespace

std::string BattleFiles::readFrom(const fs::path& folder) {
    if (!readFile(folder / kInputFile, input)) return cannotRead(folder / kInputFile);
    for (const std::string_view name : CNewFightDataManage::kTableNames) {
        if (!readFile(tablePath(folder, name), tables[std::string(name)])) return cannotRead(tablePath(folder, name));
    }

    std::error_code error;
    for (fs::directory_iterator entry(folder / kMapFolder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::optional<int32_t> id = mapIDOf(entry->path());
        if (id && !readFile(entry->path(), maps[*id])) return cannotRead(entry->path());
    }
    // A missing folder, a listing that broke off and a folder without maps all end here.
    if (error || maps.empty()) return "no map in " + (folder / kMapFolder).string();

    const fs::path ordersPath = folder / kOrdersFile;
    return !fs::exists(ordersPath, error) || readFile(ordersPath, orders) ? "" : cannotRead(ordersPath);
}

bool BattleFiles::writeTo(const fs::path& folder) const {
    bool written = writeFile(folder / kInputFile, input) && writeFile(folder / kOrdersFile, orders);
    // `&=` still calls writeFile after a failure, so the remaining files are written all the same.
    for (const auto& [name, bytes] : tables) written &= writeFile(tablePath(folder, name), bytes);
    for (const auto& [id, bytes] : maps)
        written &= writeFile(folder / kMapFolder / (std::to_string(id) + kMapExtension), bytes);
    return written;
}
