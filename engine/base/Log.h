#pragma once

#include <atomic>
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Error };

/// The process's log: whole UTF-8 lines, every one of them to the sink when one is set, else to stderr, which shows the
/// lines below the error level while verbose, as it is until a shell says otherwise. Any thread may write to it.
class Log {
public:
    using Sink = std::function<void(LogLevel level, std::string_view line)>;

    static bool isVerbose() { return verbose_.load(std::memory_order_relaxed); }
    /// What stderr shows; a sink hears every line whatever this says.
    static void setVerbose(bool verbose) { verbose_.store(verbose, std::memory_order_relaxed); }

    /// An empty sink sends the lines to stderr again.
    static void setSink(Sink sink);

    /// Bytes that are not UTF-8 come out as \xNN. Use the macros below.
    [[gnu::format(printf, 2, 3)]] static void write(LogLevel level, const char* format, ...);

private:
    static inline std::atomic<bool> verbose_{true};
    static inline std::atomic<bool> hasSink_{false};
};

/// Reports a broken expectation as an error; the program goes on.
void reportAssertion(const char* message, const char* file, const char* function, int line);

}  // namespace engine

/// A line of the log about what the game does.
#define LOG_INFO(...) ::engine::Log::write(::engine::LogLevel::Info, __VA_ARGS__)

/// A line about a fault that someone must look at; always written.
#define LOG_ERROR(...) ::engine::Log::write(::engine::LogLevel::Error, __VA_ARGS__)

/// Gives the condition's value, after reporting it when it is false.
#define ENGINE_CHECK(condition, message) \
    ((condition) ? true : (::engine::reportAssertion(message, __FILE__, __func__, __LINE__), false))
