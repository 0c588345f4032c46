/*
 * Reads, writes and rearranges files with error codes, so that failures of the file system come
 * back as values. Operations that change something end in `Succeeded`, which logs the error and
 * turns it into the answer. `Write` and `Append` share `Put`, and `Write` adds the draft and the
 * rename around it.
 */
#include "base/Disk.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <unistd.h>

#include "base/Log.h"

namespace Quillmoor::Disk {
namespace {

namespace fs = std::filesystem;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool Succeeded(std::error_code error, std::string_view action, std::string_view path) {
    if (error) Log::Error("Cannot {} {}: {}", action, path, error.message());
    return !error;
}

enum class Mode { Replace, Append };

std::error_code Put(const fs::path& path, std::string_view bytes, Mode mode) {
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    if (error) return error;

    // The "e" closes the file in any program this process starts.
    const File file(std::fopen(path.c_str(), mode == Mode::Replace ? "wbe" : "abe"));
    // The chain stops at the first failing step, so `errno` still belongs to it. Empty content
    // skips `fwrite`, which would answer 0 as if it had failed. The flush must come before
    // `fdatasync`, which only sees what has left the buffer; an append does without that sync.
    const bool written = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && (mode == Mode::Append || fdatasync(fileno(file.get())) == 0);
    return {written ? 0 : errno, std::generic_category()};
}

}  // namespace

std::string NormalPath(std::string_view path) {
    std::string result(path);
    std::ranges::replace(result, '\\', '/');
    return result;
}

std::optional<std::string> Read(std::string_view path) {
    // `fopen` would also open a folder, or wait on a pipe, so only regular files get that far.
    const File file(IsFile(path) ? std::fopen(NormalPath(path).c_str(), "rbe") : nullptr);
    if (!file) return {};
    std::string bytes;
    char block[1 << 16];
    while (const auto count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
    // `fread` answers 0 both at the end and on an error; without this check a partial file would
    // pass for a whole one.
    if (std::ferror(file.get())) return {};
    return bytes;
}

bool Write(std::string_view path, std::string_view bytes) {
    const std::string target = NormalPath(path);
    // The draft lies in the target's folder, so the rename stays on one file system and can
    // replace the target in one step.
    const std::string draft = target + ".tmp";
    std::error_code error = Put(draft, bytes, Mode::Replace);
    if (!error) fs::rename(draft, target, error);
    if (error) unlink(draft.c_str());
    return Succeeded(error, "write", target);
}

bool Append(std::string_view path, std::string_view bytes) {
    return Succeeded(Put(NormalPath(path), bytes, Mode::Append), "append to", path);
}

bool Move(std::string_view from, std::string_view to) {
    std::error_code error;
    fs::rename(NormalPath(from), NormalPath(to), error);
    return Succeeded(error, "move", from);
}

bool Remove(std::string_view path) {
    std::error_code error;
    fs::remove_all(NormalPath(path), error);
    return Succeeded(error, "remove", path);
}

bool CreateFolder(std::string_view path) {
    std::error_code error;
    // A folder that already exists is no error, so it counts as created.
    fs::create_directories(NormalPath(path), error);
    return Succeeded(error, "create", path);
}

bool IsFile(std::string_view path) {
    std::error_code ignored;
    return fs::is_regular_file(NormalPath(path), ignored);
}

bool IsFolder(std::string_view path) {
    std::error_code ignored;
    return fs::is_directory(NormalPath(path), ignored);
}

std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code error;
    // `increment` reports through `error` where `++` would throw. A failure midway ends the loop
    // and keeps the names found so far.
    for (fs::directory_iterator entry(NormalPath(folder), error), end; !error && entry != end; entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    std::ranges::sort(names);
    return names;
}

bool IsPlainName(std::string_view name) {
    // The explicit length keeps the zero character in the set; otherwise the view would end before
    // it.
    constexpr std::string_view separators("/\\\0", 3);
    // Two dots are refused anywhere, so "a..b" fails too.
    return !name.empty() && name != "." && name.find("..") == name.npos && name.find_first_of(separators) == name.npos;
}

std::string ProgramFolder() {
    // On Linux this link points to the running program. If it cannot be read, the answer is an
    // empty string.
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

}  // namespace Quillmoor::Disk
