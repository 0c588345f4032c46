#pragma once

#include <nlohmann/json.hpp>

#include "base/Disk.h"
#include "base/Strings.h"
#include "promo/Loopback.h"

namespace Quillmoor {

/// The game's promotion channel on a loopback server.
struct Channel : Loopback {
    static inline const std::string folder = "/WordServer/CrossPromote_Quillmoor/";
    static inline const std::string configPath = folder + "PushConfig";

    /// Lists an app, and serves its picture.
    nlohmann::json& List(const std::string& package, const std::string& picture = Icon(Color::Hex(0x3d8de6))) {
        Serve(folder + package, picture);
        return config["PushList"].emplace_back(nlohmann::json{{"packageName", package}, {"assetSize", picture.size()}});
    }
    void Publish() { Serve(configPath, config.dump()); }

    nlohmann::json config = nlohmann::json::object();
};

/// The promotion events in a data folder's analytics journal, as "PushShow com.example.app".
inline std::vector<std::string> PushEvents(const std::string& dataFolder) {
    const std::string journal = Disk::Read(dataFolder + "/analytics.jsonl").value_or("");
    std::vector<std::string> events;
    for (const std::string_view line : Split(journal, "\n", EmptyPieces::Drop)) {
        const auto event = nlohmann::json::parse(line);
        if (event.value("parameter", "") != "pkg" || !event.value("name", "").starts_with("Push")) continue;
        events.push_back(event.value("name", "") + " " + event.value("value", ""));
    }
    return events;
}

}  // namespace Quillmoor
