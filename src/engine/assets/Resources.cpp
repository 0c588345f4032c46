/*
 * Finds resources by a path without extension and loads them as bytes or sprites. Each folder is
 * listed once and the listing kept, so files added to it later are not noticed. Sprites are kept
 * under their normalised path; a PNG's pixels are decoded only when the sprite asks for them,
 * other pictures at once. The static functions work on the current instance, so an engine must be
 * running.
 */
#include "engine/assets/Resources.h"

#include <fstream>

#include "base/Disk.h"
#include "base/Log.h"

namespace Quillmoor {
namespace {

/// Beside a sprite: its nine-slice borders and its padding, as eight numbers.
constexpr std::string_view boxExtension = ".box";

// Cuts at the last dot, so "a.b.png" gives "a.b". A name without a dot comes back whole, which
// ListingOf uses to recognise it.
std::string_view Stem(std::string_view file) {
    return file.substr(0, file.rfind('.'));
}

/// A PNG states its size in its first bytes, which spares decoding sprites that are never drawn.
std::optional<Vec2> PngSize(const std::string& file) {
    // Just enough to reach the end of the height: the width starts at byte 16 and the height at
    // byte 20, four bytes each. A shorter file fails the read.
    char header[24] = {};
    if (!std::ifstream(file, std::ios::binary).read(header, sizeof header)) return {};
    if (std::string_view(header + 1, 3) != "PNG") return {};
    const auto number = [&](int at) {
        unsigned value = 0;
        // The highest byte comes first: 0, 0, 1, 44 give 1 * 256 + 44 = 300. The cast keeps bytes
        // above 127 from turning negative.
        for (int i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(header[i]);
        return static_cast<float>(value);
    };
    return Vec2{number(16), number(20)};
}

std::optional<Bitmap> DecodeFile(const std::string& file) {
    auto bitmap = DecodeImage(Disk::Read(file).value_or(""));
    if (!bitmap) Log::Warning("Cannot decode the picture {}", file);
    return bitmap;
}

SpritePtr ReadSprite(const std::string& file) {
    // Without a slash, rfind gives npos, and adding 1 wraps round to 0, so the whole string is
    // used.
    std::string name(Stem(std::string_view(file).substr(file.rfind('/') + 1)));
    const auto size = PngSize(file);
    if (!size) {
        auto bitmap = DecodeFile(file);
        return bitmap ? Sprite::FromBitmap(std::move(name), std::move(*bitmap)) : nullptr;
    }

    // The path is copied into the function because decoding happens after this call has returned.
    // If it fails then, a bitmap of one pixel takes the picture's place.
    const auto sprite =
        std::make_shared<Sprite>(std::move(name), *size, [file] { return DecodeFile(file).value_or(Bitmap(1, 1)); });
    std::ifstream box(std::string(Stem(file)).append(boxExtension));
    // The slice comes first, then the padding. Without a box file the reads fail and the insets
    // keep their initial values.
    for (Insets* insets : {&sprite->slice, &sprite->pad}) {
        box >> insets->left >> insets->top >> insets->right >> insets->bottom;
    }
    return sprite;
}

}  // namespace

Resources::Resources(std::string folder) : root(std::move(folder)) {}

std::string Resources::DefaultFolder() {
    return Disk::ProgramFolder() + "/../resources";
}

const Resources::Listing& Resources::ListingOf(std::string_view folder) {
    // The entry exists before the disk is read, so an empty result is remembered as well.
    const auto [listing, isNew] = listings.try_emplace(std::string(folder));
    if (!isNew) return listing->second;
    for (const std::string& file : Disk::List(root + "/" + listing->first)) {
        if (Stem(file) != file && !file.ends_with(boxExtension)) listing->second.emplace(Stem(file), file);
    }
    return listing->second;
}

std::optional<std::string> Resources::Locate(std::string_view path) {
    const std::string normal = Disk::NormalPath(path);
    // "ui/icons/star" splits into "ui/icons/" and "star". Without a slash the folder is empty,
    // which means the root.
    const std::string folder = normal.substr(0, normal.rfind('/') + 1);
    const Listing& listing = ListingOf(folder);
    const auto found = listing.find(std::string_view(normal).substr(folder.size()));
    if (found == listing.end()) return {};
    return root + "/" + folder + found->second;
}

bool Resources::Exists(std::string_view path) {
    return Current().Locate(path).has_value();
}

std::optional<std::string> Resources::FileOf(std::string_view path) {
    auto file = Current().Locate(path);
    if (!file) Log::Warning("No resource at {}", path);
    return file;
}

std::optional<std::string> Resources::LoadBytes(std::string_view path) {
    const auto file = FileOf(path);
    if (!file) return {};
    auto bytes = Disk::Read(*file);
    if (!bytes) Log::Warning("Cannot read {}", *file);
    return bytes;
}

SpritePtr Resources::LoadSprite(std::string_view path) {
    // A sprite that cannot be loaded stays in the map as null, so its path is neither searched nor
    // warned about again.
    const auto [entry, isNew] = Current().sprites.try_emplace(Disk::NormalPath(path));
    if (!isNew) return entry->second;
    if (const auto file = FileOf(path)) entry->second = ReadSprite(*file);
    return entry->second;
}

std::vector<SpritePtr> Resources::LoadSprites(std::string_view folder) {
    // Ends in a slash, as the folders in Locate do, so that both use the same cached listing.
    const std::string prefix = Disk::NormalPath(folder) + "/";
    std::vector<SpritePtr> all;
    for (const auto& [name, file] : Current().ListingOf(prefix)) {
        if (auto sprite = LoadSprite(prefix + name)) all.push_back(std::move(sprite));
    }
    return all;
}

}  // namespace Quillmoor
