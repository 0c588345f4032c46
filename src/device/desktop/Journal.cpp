/*
 * Appends one line of JSON per note to the journal's file, stopping for good after the first write
 * that fails.
 */
#include "device/desktop/Journal.h"

#include <nlohmann/json.hpp>

#include "base/Disk.h"
#include "base/Sources.h"

namespace Quillmoor {

using Json = nlohmann::ordered_json;

void Journal::Note(std::string_view action, const Json& details) {
    Json line = {{"time", Now().ToIso()}, {"action", action}};
    line.update(details);
    // Invalid UTF-8 is replaced, where `dump` would otherwise throw.
    const std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

    const std::scoped_lock lock(mutex);
    writable = writable && Disk::Append(path, text);
}

void Journal::Note(std::string_view action) {
    Note(action, Json::object());
}

}  // namespace Quillmoor
