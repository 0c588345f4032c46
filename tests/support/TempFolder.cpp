/*
 * Has mkdtemp overwrite the X's in root, so that root names the new folder until the destructor
 * removes it.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <stdexcept>

#include <gtest/gtest.h>

#include "base/Disk.h"

namespace Quillmoor {

TempFolder::TempFolder() : root(testing::TempDir() + "quillmoor-XXXXXX") {
    if (!mkdtemp(root.data())) throw std::runtime_error("cannot create " + root);
}

TempFolder::~TempFolder() {
    Disk::Remove(root);
}

}  // namespace Quillmoor
