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

/// Where in `folder` the package and then each of its files are written until they are whole. It is one place, so that
/// the next update replaces what a killed one has left there, and one for each package, since both channels may run.
std::string draftPathFor(const std::string& packagePath, const std::string& folder);
