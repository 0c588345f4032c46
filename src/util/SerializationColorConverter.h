#pragma once

#include "util/Json.h"
#include "util/SerializationColor.h"

namespace Quillmoor {

/// In JSON a colour is its text form.
struct SerializationColorConverter {
    static Json Write(SerializationColor color) { return color.ToString(); }

    static bool Read(const Json& json, SerializationColor& color) {
        if (json.is_primitive()) color = SerializationColor(TextOf(json));
        return json.is_primitive();
    }
};

template <>
struct JsonConverter<SerializationColor> : SerializationColorConverter {};

}  // namespace Quillmoor
