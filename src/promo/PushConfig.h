#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillmoor {

/// One promoted app.
struct PushItem {
    /// Also names its picture, on the server and in the cache, and its preference.
    std::string packageName;
    /// The picture's length in bytes; a cached one of another length is stale.
    float assetSize = 0;
    /// Promote it even when it is installed.
    bool PushMode_Install = false;

    static void Fields(auto& self, auto field) {
        field("packageName", self.packageName);
        field("assetSize", self.assetSize);
        field("PushMode_Install", self.PushMode_Install);
    }
};

/// The server's panel sizes.
struct PanelSetting {
    float PanelWidth = 0;
    float PanelHeight = 0;
    float ItemWidth = 0;
    float ItemHeight = 0;
    float SpacingWidth = 0;
    float SpaceHeight = 0;

    static void Fields(auto& self, auto field) {
        field("PanelWidth", self.PanelWidth);
        field("PanelHeight", self.PanelHeight);
        field("ItemWidth", self.ItemWidth);
        field("ItemHeight", self.ItemHeight);
        field("SpacingWidth", self.SpacingWidth);
        field("SpaceHeight", self.SpaceHeight);
    }
};

/// Which apps the promotion panel shows, and how.
struct PushConfig {
    /// In display order.
    std::vector<PushItem> PushList;
    Quillmoor::PanelSetting PanelSetting;
    /// The panel shows only with more cells than this.
    int minPushCount = 0;
    bool PushMode_random = false;
    /// Promote installed apps too.
    bool PushMode_Install = false;

    /// Nothing for a text that does not parse. An entry whose name is no package identifier is logged and dropped.
    static std::optional<PushConfig> Parse(std::string_view text);

    static void Fields(auto& self, auto field) {
        field("PushList", self.PushList);
        field("PanelSetting", self.PanelSetting);
        field("minPushCount", self.minPushCount);
        field("PushMode_random", self.PushMode_random);
        field("PushMode_Install", self.PushMode_Install);
    }
};

}  // namespace Quillmoor
