/*
 * Writes to a draft file and renames it over the final path on commit. Whatever closes the draft
 * also nulls file_, so the destructor's discard() does nothing after a commit or a failed write.
 */
#include "engine/files/FileDraft.h"

#include <utility>

#include <unistd.h>

namespace engine {

FileDraft::FileDraft(std::string path, std::string draftPath)
    : path_(std::move(path)), draftPath_(std::move(draftPath)), file_(std::fopen(draftPath_.c_str(), "wb")) {}

bool FileDraft::write(std::string_view bytes) {
    if (file_ && !bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) discard();
    return isOpen();
}

bool FileDraft::commit() {
    if (!file_) return false;
    // The bytes must reach the disk before the rename, or a crash could leave the final name on
    // incomplete content.
    const bool stored = std::fflush(file_) == 0 && fsync(fileno(file_)) == 0;
    const bool closed = std::fclose(std::exchange(file_, nullptr)) == 0;
    if (stored && closed && std::rename(draftPath_.c_str(), path_.c_str()) == 0) return true;
    std::remove(draftPath_.c_str());
    return false;
}

void FileDraft::discard() {
    if (!file_) return;
    std::fclose(std::exchange(file_, nullptr));
    std::remove(draftPath_.c_str());
}

}  // namespace engine
