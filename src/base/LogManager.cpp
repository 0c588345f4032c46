/*
 * Keeps a bounded list of messages for each launch and tells subscribers about new ones. `Log`
 * stamps the time, stores the entry, echoes it if asked and then raises both events, so a handler
 * already finds the message in the list. `LogMessage` alone stores without raising them.
 */
#include "base/LogManager.h"

#include "base/PerLaunch.h"
#include "base/Sources.h"

namespace Quillmoor {

LogManager& LogManager::Instance() {
    static PerLaunch<LogManager> instance;
    return *instance;
}

void LogManager::Log(std::string_view message, bool echo) {
    const Entry entry{Now(), std::string(message)};
    Instance().LogMessage(entry.time, entry.text);
    if (echo) Log::Write(Log::Level::Info, message);
    OnLog.Raise(entry);
    OnValueChange.Raise();
}

std::vector<LogManager::Entry> LogManager::GetMessageList() {
    return {Instance().messageList.begin(), Instance().messageList.end()};
}

std::string LogManager::GetMessageText() {
    std::string text;
    for (const auto& [time, message] : Instance().messageList) {
        text += fmt::format("{:02}:{:02}:{:02} {}\n", time.Hour(), time.Minute(), time.Second(), message);
    }
    if (!text.empty()) text.pop_back();
    return text;
}

void LogManager::ConsoleLog(std::string_view logText, std::string_view stackTrace, Log::Level type) {
    if (type != Log::Level::Error) return;
    // Makes two entries, message first. Echo is off because these lines come from the console and
    // would appear there twice.
    for (const auto text : {logText, stackTrace}) Log(fmt::format("<color=red>{}</color>", text), false);
}

void LogManager::LogMessage(DateTime time, std::string_view message) {
    messageList.push_back({time, std::string(message)});
    if (messageList.size() > messageLimit) messageList.pop_front();
}

}  // namespace Quillmoor
