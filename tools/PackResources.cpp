#include <cstdio>

#include <fmt/core.h>

#include "packer/Steps.h"

/// The build step that turns assets/ into the game's packaged resources.
int main(int argc, char** argv) try {
    if (argc != 3) {
        fmt::print(stderr, "usage: pack-resources ASSETS OUTPUT\n");
        return 2;
    }
    const auto faults = Quillmoor::Packer::Pack(argv[1], argv[2]);
    for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
    return faults.empty() ? 0 : 1;
} catch (const std::exception& failure) {
    fmt::print(stderr, "pack-resources: {}\n", failure.what());
    return 1;
}
