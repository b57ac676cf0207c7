/*
 * Formats each log line, makes it valid UTF-8 and hands it to the sink or to stderr. Formatting
 * happens outside the lock; choosing the output and writing happen under it, so lines from several
 * threads do not mix.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

#include "engine/base/Text.h"

namespace engine {
namespace {

struct Output {
    std::mutex mutex;
    Log::Sink sink;
};

// Never deleted, so that static destructors can still log.
Output& output() {
    static auto* instance = new Output;
    return *instance;
}

std::string escapeInvalidUtf8(std::string_view text) {
    std::string line;
    line.reserve(text.size() + 1);
    while (!text.empty()) {
        const size_t length = utf8CharLength(text);
        if (length > 0) {
            line += text.substr(0, length);
        } else {
            line += format("\\x%02x", static_cast<unsigned char>(text.front()));
        }
        // An invalid byte is skipped alone, so the loop always advances and resumes at the next
        // character.
        text.remove_prefix(length > 0 ? length : 1);
    }
    return line;
}

}  // namespace

void Log::setSink(Sink sink) {
    const std::lock_guard lock(output().mutex);
    hasSink_.store(static_cast<bool>(sink), std::memory_order_relaxed);
    output().sink = std::move(sink);
}

void Log::write(LogLevel level, const char* format, ...) {
    // A line that stderr would not show need not be made.
    if (level == LogLevel::Info && !isVerbose() && !hasSink_.load(std::memory_order_relaxed)) return;
    va_list arguments;
    va_start(arguments, format);
    std::string line = escapeInvalidUtf8(formatList(format, arguments));
    va_end(arguments);
    if (line.ends_with('\n')) line.pop_back();

    const std::lock_guard lock(output().mutex);
    if (output().sink) {
        // The sink runs with the mutex held. It must not write to the log or replace the sink
        // itself, because std::mutex cannot be locked twice by one thread.
        output().sink(level, line);
    } else if (level == LogLevel::Error || isVerbose()) {
        std::fprintf(stderr, "%s%s\n", level == LogLevel::Error ? "error: " : "", line.c_str());
    }
}

void reportAssertion(const char* message, const char* file, const char* function, int line) {
    LOG_ERROR("Assert failed: %s", message);
    LOG_ERROR("%s function:%s line:%d", file, function, line);
}

}  // namespace engine
