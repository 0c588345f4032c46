#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ambient.h"
#include "engine/render/Sprite.h"

namespace Quillmoor {

/// The packaged resources, found by their path without an extension. A backslash counts as a folder separator.
/// A missing or undecodable resource gives no object and one log line. Main thread only.
class Resources : public Ambient<Resources> {
public:
    explicit Resources(std::string folder);

    /// The folder that the build fills, beside the program's own.
    static std::string DefaultFolder();

    /// For resources that may be absent; logs nothing.
    static bool Exists(std::string_view path);
    /// Where the resource lies on disk.
    static std::optional<std::string> FileOf(std::string_view path);
    static std::optional<std::string> LoadBytes(std::string_view path);
    /// Named after the last element of its path. Loading it again gives the same sprite.
    static SpritePtr LoadSprite(std::string_view path);
    /// Every sprite of a folder, by name.
    static std::vector<SpritePtr> LoadSprites(std::string_view folder);

private:
    /// From resource name to file name.
    using Listing = std::map<std::string, std::string, std::less<>>;

    const Listing& ListingOf(std::string_view folder);
    std::optional<std::string> Locate(std::string_view path);

    std::string root;
    std::map<std::string, Listing, std::less<>> listings;
    std::map<std::string, SpritePtr, std::less<>> sprites;
};

}  // namespace Quillmoor
