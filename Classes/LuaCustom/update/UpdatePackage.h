#pragma once

#include <string>

enum class UnpackResult {
    Done,
    /// Missing, damaged or ill-formed: only another package can help.
    BadPackage,
    /// The package may be sound, and is worth another try.
    CannotWrite,
};

/// Unpacks a ZIP archive into `folder`, which ends in "/", and logs why when it cannot. Any thread may call it.
///
/// A file takes its place only when it is whole and its checksum is right, and no entry reaches outside the folder.
/// After a failure the entries before the failing one stay. Only the folders that the archive lists are created.
UnpackResult unpackPackage(const std::string& packagePath, const std::string& folder);
