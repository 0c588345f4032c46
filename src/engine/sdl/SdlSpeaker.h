#pragma once

#include "engine/audio/Audio.h"

namespace Quillmoor {

/// The sound card; nothing when there is none.
std::unique_ptr<Speaker> OpenSpeaker();

}  // namespace Quillmoor
