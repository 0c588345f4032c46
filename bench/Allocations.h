#pragma once

namespace Quillmoor::Bench {

/// How often this thread has called `operator new`, which the benchmark program replaces in order to count.
extern thread_local long allocations;

}  // namespace Quillmoor::Bench
