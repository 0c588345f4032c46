/*
 * Hands each line to the installed sink, or to standard error when there is none, under one mutex
 * that also guards replacing the sink.
 */
#include "base/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Quillmoor::Log {
namespace {

std::mutex mutex;
Sink currentSink;

}  // namespace

void Write(Level level, std::string_view line) {
    const std::scoped_lock lock(mutex);
    // The lock is still held here, so a sink must not log or call `SetSink` itself.
    if (currentSink) return currentSink(level, line);
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

Sink SetSink(Sink sink) {
    const std::scoped_lock lock(mutex);
    return std::exchange(currentSink, std::move(sink));
}

}  // namespace Quillmoor::Log
