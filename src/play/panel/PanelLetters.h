#pragma once

#include <string>

#include "ui/Pop.h"

/// How the two word panels hide letters and bring them out.
namespace Quillmoor {

/// Rich text that keeps its room in the line, but is not drawn.
inline std::string Unseen(const std::string& letters) {
    return letters.empty() ? letters : "<color=\"#0000\">" + letters + "</color>";
}

/// The swell with which a letter turns up in a word panel.
inline Tween PopLetter(Node& letter) {
    constexpr float popTime = 0.5f;
    KillTweens(letter);
    return PopIn(letter, popTime, 1.5f, 2.0f / 3);
}

}  // namespace Quillmoor
