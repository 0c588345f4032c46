#pragma once

#include <map>
#include <string>

#include "base/Cancellation.h"
#include "content/PictureData.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Quillmoor {

/// Loads the levels' pictures and word positions when they are first asked for, and keeps them.
/// A failure is not kept, so the next call tries again.
class ControlPicture : public Component {
public:
    static inline Ref<ControlPicture> Instance;

    /// Null when the picture is missing or cannot be decoded.
    SpritePtr GetSprite(const std::string& picName);
    /// The same without holding the frame up: a picture that is not yet known is decoded on a worker, and handed over
    /// unless the token is cancelled or the owner destroyed by then.
    void RequestSprite(const std::string& picName, const Tracked& owner, CancellationToken token,
                       std::function<void(SpritePtr)> receive);
    /// Without any position when the picture, its data or that language's part of it is missing.
    const PictureData& GetPictureData(SystemLanguage language, const std::string& picName);

private:
    struct PicData {
        SpritePtr picSprite;
        PictureDataMap picData;
    };

    void Awake() override { Instance = this; }

    const PicData* TryGetPicData(const std::string& picName);
    std::optional<PicData> TryLoadPicData(const std::string& picName);
    static SpritePtr TryLoadSprite(const std::string& picName);

    std::map<std::string, PicData> levelPictureDatas;
    std::map<std::string, SpritePtr> levelSprites;
};

}  // namespace Quillmoor
