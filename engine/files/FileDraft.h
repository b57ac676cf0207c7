#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace engine {

/// A file that is written under another name and takes its place only when it is whole, so that after a crash the
/// place holds either the old or the new content. A draft that is not committed is deleted. Any thread may use one.
class FileDraft {
public:
    /// The two paths must be on one file system.
    FileDraft(std::string path, std::string draftPath);
    explicit FileDraft(const std::string& path) : FileDraft(path, path + ".new") {}
    FileDraft(const FileDraft&) = delete;
    FileDraft& operator=(const FileDraft&) = delete;
    ~FileDraft() { discard(); }

    /// False when the draft could not be created, after a failed write, and after `commit`.
    bool isOpen() const { return file_ != nullptr; }
    bool write(std::string_view bytes);
    /// False when anything has failed since the draft was created; the place is then as it was.
    bool commit();

private:
    void discard();

    std::string path_;
    std::string draftPath_;
    FILE* file_;
};

}  // namespace engine
