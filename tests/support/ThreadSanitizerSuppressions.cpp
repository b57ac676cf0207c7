// Linked into every test program of the ThreadSanitizer build, so that a test run by hand is judged as ctest judges it.

/// Reports of races that are not races.
///
/// With TZ unset, as on a phone, glibc's time-zone reload frees and copies its note of the zone on every mktime, which
/// libzip calls for each entry's time while both update channels unpack at once. glibc guards that note with a lock of
/// its own, which ThreadSanitizer cannot see. Only reports with glibc's reload on one of their stacks are dropped, so a
/// race of ours beside it still fails. The name comes from glibc's detached symbols (libc6-dbg); without them the
/// report stands.
extern "C" __attribute__((visibility("default"))) const char* __tsan_default_suppressions() {
    return "race:tzset_internal\n";
}
