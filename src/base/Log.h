#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

/// The console: plain diagnostic lines on standard error. Safe on any thread.
namespace Quillmoor::Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view line);

/// Sends the lines elsewhere; an empty sink restores standard error. Answers the previous sink.
Sink SetSink(Sink sink);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Quillmoor::Log
