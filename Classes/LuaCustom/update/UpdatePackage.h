#pragma once

#include <cstdint>
#include <string>

enum class UnpackResult {
    Done,
    /// The archive will not open: it is missing, or no ZIP archive at all.
    Unopenable,
    /// Damaged or ill-formed: only another package can help.
    BadPackage,
    /// The package may be sound, and is worth another try: the disk is full, or something else refused a write.
    CannotWrite,
};

/// Unpacks a ZIP archive, with or without 64-bit records, into `folder`, which ends in "/". When it cannot, it logs
/// why, except for an archive that will not open, since whether that is a fault is for the caller to say. Any thread
/// may call it; one unpacking runs at a time, and another waits for it to end.
///
/// A file takes its place only when it is whole and its checksum is right, and no entry reaches outside the folder:
/// a link on the way to an entry fails it as a folder that the package does not list would.
/// Whatever stands where an entry goes, a file where a folder goes or a folder where a file goes, gives way to it.
/// A package that would not fit in the free space, or whose sizes add up beyond counting, writes nothing. After another
/// failure the entries before the failing one stay. Only the folders that the archive lists are created.
///
/// Beside the package, on the folder's file system, it keeps each file until it is whole and what gives way until the
/// new entry stands, so that no name of the package's own can meet them.
///
/// `changed`, when given, is set once anything in the folder has been added, replaced or removed, and never cleared:
/// while it stays false, what was installed there stands whole.
UnpackResult unpackPackage(const std::string& packagePath, const std::string& folder, bool* changed = nullptr);

/// The bytes that may still be written in the folder; the most there is when the file system will not say, and then the
/// writes tell.
uint64_t freeSpaceIn(const std::string& folder);

/// Where the package, and then each of its files, are written until they are whole. It is one place, so that the next
/// update replaces what a killed one has left there, and one for each package, since both channels may run.
std::string draftPathFor(const std::string& packagePath);
/// Where a folder that a file of the package replaces waits until the file stands.
std::string replacedPathFor(const std::string& packagePath);
