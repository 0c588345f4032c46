#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Quillmoor {

/// A file of JSON lines in which a stand-in notes what it would have sent. Safe on any thread.
class Journal {
public:
    explicit Journal(std::string path) : path(std::move(path)) {}

    /// Appends {"time":…,"action":…} with the members of `details`.
    void Note(std::string_view action, const nlohmann::ordered_json& details);
    void Note(std::string_view action);

private:
    std::string path;
    std::mutex mutex;
    /// A file that cannot be written is complained about once.
    bool writable = true;
};

}  // namespace Quillmoor
