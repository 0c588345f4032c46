/*
 * Collects named resources in a sorted map, then makes a folder match it. The Add overloads only
 * record entries, holding either finished bytes or a source with its converter. Write removes
 * files without an entry, creates the directories, and updates the targets on several threads. A
 * duplicate name or a failed update becomes a line in the fault list and the rest goes on, so the
 * caller has to look at that list afterwards.
 */
#include "packer/Package.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>

#include <fmt/core.h>

#include "base/Disk.h"

namespace Quillmoor::Packer {
namespace {

namespace fs = std::filesystem;

// Threads claim indices from one shared counter, so each index is worked on once. The vector joins
// its threads when it goes out of scope, so the captured references outlive their use. An
// exception that escaped `work` would end the process.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> threads(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& thread : threads) {
        thread = std::jthread([&] {
            for (std::size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

}  // namespace

void Package::Add(const Path& name, std::string bytes) {
    Add({.name = name, .bytes = std::move(bytes)});
}

void Package::Add(const Path& name, Path source, Converter converter) {
    Add({.name = name, .source = std::move(source), .converter = std::move(converter)});
}

void Package::Add(Entry entry) {
    // The entry is moved from below, and a fault still needs its name.
    const Path name = entry.name;
    if (!entries.emplace(name, std::move(entry)).second) Fault(name, 1, "two sources make this resource");
}

bool Package::Has(const Path& name) const {
    // Only the last extension of each key is dropped: "ui/icon" finds "ui/icon.png", but
    // "ui/icon.png" does not.
    return std::ranges::any_of(entries,
                               [&](const auto& entry) { return Path(entry.first).replace_extension() == name; });
}

void Package::Fault(const Path& file, int line, std::string_view what) {
    faults.push_back(fmt::format("{}:{}: {}", file.string(), line, what));
}

void Package::Write(const Path& folder) {
    RemoveStrays(folder);
    std::vector<const Entry*> queue;
    for (const auto& [name, entry] : entries) {
        fs::create_directories((folder / name).parent_path());
        // Pointers into the map hold because nothing is added until the threads are done.
        queue.push_back(&entry);
    }

    std::mutex faultMutex;
    InParallel(queue.size(), [&](std::size_t index) {
        const Entry& entry = *queue[index];
        try {
            Update(entry, folder / entry.name);
        } catch (const std::exception& failure) {
            // The fault list is shared by the threads, and its order depends on which of them
            // fails first.
            const std::scoped_lock lock(faultMutex);
            Fault(entry.converter ? entry.source : entry.name, 1, failure.what());
        }
    });
}

void Package::RemoveStrays(const Path& folder) const {
    for (const Path& file : FilesBelow(folder)) {
        if (!entries.contains(file.lexically_relative(folder))) fs::remove(file);
    }
}

void Package::Update(const Entry& entry, const Path& target) {
    if (!entry.converter) {
        // An unchanged file is left alone and so keeps its time stamp.
        if (Disk::Read(target.string()) != entry.bytes) WriteFile(target, entry.bytes);
        return;
    }
    // The target gets its source's time stamp last, so one that was left half made never looks current.
    const auto stamp = fs::last_write_time(entry.source);
    // Equal, not newer: putting back an older source also leads to a new conversion.
    if (fs::exists(target) && fs::last_write_time(target) == stamp) return;
    entry.converter(entry.source, target);
    fs::last_write_time(target, stamp);
}

std::vector<Path> FilesBelow(const Path& folder) {
    std::vector<Path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order.
    std::ranges::sort(files);
    return files;
}

std::string ReadFile(const Path& path) {
    auto bytes = Disk::Read(path.string());
    if (!bytes) throw std::runtime_error("cannot read " + path.string());
    return std::move(*bytes);
}

void WriteFile(const Path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    // The flush brings out late write errors before the test, which also catches a file that did
    // not open.
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace Quillmoor::Packer
