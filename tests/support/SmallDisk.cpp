#include "support/SmallDisk.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {
namespace {

/// What the keeper reports: 0 when the disk is mounted, else the step that failed and its errno.
struct Report {
    int step = 0;
    int error = 0;
};

bool writeWhole(const char* path, const std::string& text) {
    const int file = open(path, O_WRONLY);
    const bool written = file >= 0 && write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (file >= 0) close(file);
    return written;
}

/// Runs in the forked child, which has one thread, so only system calls that are safe there.
[[noreturn]] void runKeeper(const std::string& mountPoint, const std::string& options, const std::string& uidMap,
                            const std::string& gidMap, int ready, int quit) {
    Report report;
    const auto step = [&](int number, bool done) {
        if (!done && report.step == 0) report = {number, errno};
        return done;
    };
    // A user namespace gives anyone the right to mount. A process in a chroot may not make one, but one with the
    // right already (root there, as in a bare build root) needs only a mount namespace of its own.
    const bool ownUser = unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0;
    (ownUser || step(1, unshare(CLONE_NEWNS) == 0)) &&
        (!ownUser ||
         (step(2, writeWhole("/proc/self/setgroups", "deny")) && step(3, writeWhole("/proc/self/uid_map", uidMap)) &&
          step(4, writeWhole("/proc/self/gid_map", gidMap)))) &&
        // The disk must not show in the machine's own mounts. The root of a chroot is no mount, so there the folder
        // of temporary files, which holds the disk, is made private instead.
        step(5, mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 ||
                    mount("none", "/tmp", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0) &&
        step(6, mount("smalldisk", mountPoint.c_str(), "tmpfs", 0, options.c_str()) == 0);
    const bool told = write(ready, &report, sizeof report) == sizeof report;
    char ignored = 0;
    while (told && report.step == 0 && read(quit, &ignored, 1) < 0 && errno == EINTR) {
    }
    _exit(0);
}

}  // namespace

SmallDisk::SmallDisk(size_t bytes) {
    char pattern[] = "/tmp/small-disk.XXXXXX";
    if (!mkdtemp(pattern)) {
        whyNot_ = std::string("no folder to mount it on: ") + std::strerror(errno);
        return;
    }
    mountPoint_ = pattern;
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
    const std::string uidMap = "0 " + std::to_string(getuid()) + " 1";
    const std::string gidMap = "0 " + std::to_string(getgid()) + " 1";

    int ready[2];
    int quit[2];
    if (pipe2(ready, O_CLOEXEC) != 0 || pipe2(quit, O_CLOEXEC) != 0) {
        whyNot_ = "no pipe";
        return;
    }
    keeper_ = fork();
    if (keeper_ == 0) {
        close(ready[0]);
        close(quit[1]);
        runKeeper(mountPoint_, options, uidMap, gidMap, ready[1], quit[0]);
    }
    const int forkError = errno;
    close(ready[1]);
    close(quit[0]);
    quit_ = quit[1];

    Report report{0, forkError};
    const bool heard = keeper_ > 0 && read(ready[0], &report, sizeof report) == sizeof report;
    close(ready[0]);
    static const char* const kSteps[] = {
        "", "a mount namespace", "setgroups", "the user map", "the group map", "private mounts", "the tmpfs mount"};
    if (!heard) {
        whyNot_ = std::string("cannot start the process that holds it: ") + std::strerror(report.error);
    } else if (report.step != 0) {
        whyNot_ =
            std::string("cannot make a small disk, at ") + kSteps[report.step] + ": " + std::strerror(report.error);
    } else {
        folder_ = "/proc/" + std::to_string(keeper_) + "/root" + mountPoint_ + "/";
    }
}

SmallDisk::~SmallDisk() {
    if (quit_ >= 0) close(quit_);
    if (keeper_ > 0) waitpid(keeper_, nullptr, 0);
    if (!mountPoint_.empty()) rmdir(mountPoint_.c_str());
}

void SmallDisk::fill(const std::string& name) const {
    FILE* file = std::fopen((folder_ + name).c_str(), "wb");
    if (!file) return;
    const std::vector<char> zeros(4096);
    while (std::fwrite(zeros.data(), 1, zeros.size(), file) == zeros.size() && std::fflush(file) == 0) {
    }
    std::fclose(file);
}

}  // namespace support
