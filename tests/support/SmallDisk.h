#pragma once

#include <cstddef>
#include <string>

#include <sys/types.h>

namespace support {

/// A file system of a few kilobytes that fills up, for what must hold when a phone's storage is full.
///
/// It is a tmpfs mounted in the mount namespace of a process of its own, so it needs no privilege (a user namespace, or
/// the right to mount where that cannot be had) and nothing else on the machine sees it; the test reaches it through
/// that process. It goes when that process ends, with this object.
class SmallDisk {
public:
    explicit SmallDisk(size_t bytes);
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk();

    /// Ends in "/". Empty when the disk could not be made.
    const std::string& folder() const { return folder_; }
    /// Why the disk could not be made.
    const std::string& whyNot() const { return whyNot_; }

    /// Writes zeros to the file until the disk is full.
    void fill(const std::string& name) const;

private:
    std::string mountPoint_;
    std::string folder_;
    std::string whyNot_;
    pid_t keeper_ = -1;
    int quit_ = -1;  ///< Closing it ends the process that holds the disk.
};

}  // namespace support
