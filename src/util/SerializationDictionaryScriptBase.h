#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace Quillmoor {

/// Base of a component whose template gives it a dictionary as two lists of equal length.
template <class TKey, class TValue>
class SerializationDictionaryScriptBase : public Component {
public:
    /// While set, the lists may be out of step, so the dictionary is left as it is.
    bool isEditing = false;
    /// Whether an inspector shows the dictionary, and each of its entries, unfolded.
    bool foldout = false;
    std::optional<std::vector<bool>> foldouts;
    std::optional<std::vector<TKey>> keys;
    std::optional<std::vector<TValue>> values;
    std::map<TKey, TValue> dictionary;

    void OnBeforeSerialize() {
        if (!foldouts) foldouts.emplace();
        if (!keys) keys.emplace();
        if (!values) values.emplace();
    }

    void OnAfterDeserialize() {
        if (isEditing) return;
        dictionary.clear();
        const std::size_t count = keys && values ? std::min(keys->size(), values->size()) : 0;
        for (std::size_t i = 0; i < count; ++i) dictionary.emplace((*keys)[i], (*values)[i]);
    }

protected:
    void Awake() override { OnAfterDeserialize(); }
};

}  // namespace Quillmoor
