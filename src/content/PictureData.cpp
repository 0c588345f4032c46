/*
 * Converts the word positions of one picture from JSON and back, through the shared helpers.
 */
#include "content/PictureData.h"

#include "util/Json.h"

namespace Quillmoor {

std::optional<PictureDataMap> PictureDataMap::FromJson(std::string_view json) {
    return FromJsonText<PictureDataMap>(json);
}

std::string PictureDataMap::ToJson() const {
    return ToJsonText(*this);
}

}  // namespace Quillmoor
