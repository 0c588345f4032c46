#pragma once

#include <deque>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Event.h"
#include "base/Log.h"

namespace Quillmoor {

/// The last hundred developer messages, for the test overlay and the editor to show. Main thread only.
class LogManager {
public:
    struct Entry {
        DateTime time;
        std::string text;
    };

    static constexpr std::size_t messageLimit = 100;

    static inline Event<const Entry&> OnLog;
    static inline Event<> OnValueChange;

    static LogManager& Instance();

    /// Stores and announces a message; `echo` also writes it to the console.
    static void Log(std::string_view message, bool echo = true);
    /// Oldest first.
    static std::vector<Entry> GetMessageList();
    /// One "HH:mm:ss message" line for each entry.
    static std::string GetMessageText();
    /// Shows a console error and its stack trace in red; other console lines are ignored.
    static void ConsoleLog(std::string_view logText, std::string_view stackTrace, Log::Level type);

    void LogMessage(DateTime time, std::string_view message);

private:
    std::deque<Entry> messageList;
};

}  // namespace Quillmoor
