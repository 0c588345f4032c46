/*
 * Reads pictures and encrypted word positions by name and keeps what loads in two maps. A picture
 * can be had at once or through a worker; both ways share the file reading, the decoding and the
 * sprite map. Word positions are kept only together with their sprite, so asking for them may load
 * the picture as well.
 */
#include "content/ControlPicture.h"

#include "base/Disk.h"
#include "base/Log.h"
#include "content/SafetyUtils.h"
#include "engine/jobs/Jobs.h"
#include "save/FileManager.h"

namespace Quillmoor {
namespace {

std::optional<std::string> LoadPictureFile(std::string_view folder, const std::string& picName) {
    // The name is checked before it is used to load a file. A refused name gives nothing, which
    // callers treat like a missing picture.
    if (Disk::IsPlainName(picName)) return FileManager::LoadResource<std::string>(folder, picName);
    Log::Warning("Refusing the picture name \"{}\"", picName);
    return {};
}

// Runs on a worker as well as directly, so it leaves the sprite map alone.
SpritePtr DecodeSprite(const std::string& picName, const std::string& bytes) {
    auto bitmap = DecodeImage(bytes);
    if (!bitmap) Log::Warning("Cannot decode the picture {}", picName);
    return bitmap ? Sprite::FromBitmap(picName, std::move(*bitmap)) : nullptr;
}

}  // namespace

SpritePtr ControlPicture::GetSprite(const std::string& picName) {
    if (const auto known = levelSprites.find(picName); known != levelSprites.end()) return known->second;
    SpritePtr sprite = TryLoadSprite(picName);
    if (sprite) levelSprites[picName] = sprite;
    return sprite;
}

void ControlPicture::RequestSprite(const std::string& picName, const Tracked& owner, CancellationToken token,
                                   std::function<void(SpritePtr)> receive) {
    // A known picture is handed over before this call returns, and so is the null for a file that
    // cannot be loaded. Callers must be ready for both orders.
    if (levelSprites.contains(picName)) return receive(GetSprite(picName));
    auto bytes = LoadPictureFile(FileManager::Resource::pictureWebpData, picName);
    if (!bytes) return receive(nullptr);
    Jobs::Run(
        owner, std::move(token), [picName, bytes = std::move(*bytes)] { return DecodeSprite(picName, bytes); },
        [picName, receive = std::move(receive)](SpritePtr sprite) {
            // The picture may have been stored while this one was being decoded. try_emplace then
            // keeps the earlier sprite and hands that one out, so everyone shares the same object.
            receive(sprite ? Instance->levelSprites.try_emplace(picName, sprite).first->second : nullptr);
        });
}

const PictureData& ControlPicture::GetPictureData(SystemLanguage language, const std::string& picName) {
    // Static, because the function returns a reference that has to outlive the call.
    static const PictureData none;
    const PicData* picture = TryGetPicData(picName);
    return picture && picture->picData.datas.contains(language) ? picture->picData.datas.at(language) : none;
}

const ControlPicture::PicData* ControlPicture::TryGetPicData(const std::string& picName) {
    if (const auto known = levelPictureDatas.find(picName); known != levelPictureDatas.end()) return &known->second;
    auto loaded = TryLoadPicData(picName);
    // Adding to a std::map does not move its other elements, so pointers handed out earlier stay
    // valid.
    return loaded ? &(levelPictureDatas[picName] = std::move(*loaded)) : nullptr;
}

std::optional<ControlPicture::PicData> ControlPicture::TryLoadPicData(const std::string& picName) {
    const auto cipherText = LoadPictureFile(FileManager::Resource::pictureLevelData, picName);
    if (!cipherText) return {};
    auto map = PictureDataMap::FromJson(SafetyUtils::Decrypt(*cipherText, SafetyUtils::SecretKey));
    if (!map) Log::Warning("The word positions of the picture {} are damaged", picName);
    // The sprite is fetched only once the positions have parsed. If it fails, the positions are
    // dropped too and read again on the next call.
    const SpritePtr sprite = map ? GetSprite(picName) : nullptr;
    if (!sprite) return {};
    return PicData{sprite, std::move(*map)};
}

SpritePtr ControlPicture::TryLoadSprite(const std::string& picName) {
    const auto bytes = LoadPictureFile(FileManager::Resource::pictureWebpData, picName);
    return bytes ? DecodeSprite(picName, *bytes) : nullptr;
}

}  // namespace Quillmoor
