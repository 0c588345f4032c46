/*
 * Logs the use of an empty `Ref`, then aborts the process.
 */
#include "base/Ref.h"

#include <cstdlib>

#include "base/Log.h"

namespace Quillmoor {

void FailOnEmptyRef() {
    Log::Error("An empty Ref was used");
    std::abort();
}

}  // namespace Quillmoor
