/*
 * Reads one language's table of texts from its JSON form.
 */
#include "content/Localization.h"

#include "util/Json.h"

namespace Quillmoor {

std::optional<Localization> Localization::FromJson(std::string_view json) {
    return FromJsonText<Localization>(json);
}

}  // namespace Quillmoor
