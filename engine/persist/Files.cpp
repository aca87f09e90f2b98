/*
 * Reads whole files and replaces them through a temporary file in the same folder. Both public
 * write methods end in WriteAtomic, which creates the temporary, writes and syncs it, renames it
 * over the target and then syncs the folder; that order is what keeps the target whole. Failed
 * steps go through Fail, which logs and returns false. RemoveStaleTemporaries depends on the name
 * pattern WriteAtomic builds, so the two must change together.
 */
#include "engine/persist/Files.h"

#include "engine/log/Log.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace engine {
namespace {

std::string ErrnoText(int err) { return std::system_category().message(err); }

// Directory and base name of path; "" directory means the working directory.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return {"", path};
    // The slash stays with the directory, so the parts can simply be joined again: "a/b.json"
    // gives "a/" and "b.json", while "a/" gives an empty base name, which WriteAtomic rejects.
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// Retries interrupted calls and short writes.
bool WriteAll(int fd, const char* data, std::size_t size) {
    // If 4 of 10 bytes are taken, the next round starts at byte 4 with 6 left. Size 0 succeeds at
    // once, so empty text produces an empty file.
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Takes the error as a value because the unlink here may change errno. Pass temp only while the
// temporary file exists under that name.
bool Fail(const std::string& path, const char* step, int err, const std::string& temp = {}) {
    if (!temp.empty()) ::unlink(temp.c_str());
    Log::Error("Could not write {0}: {1}: {2}", path, step, ErrnoText(err));
    return false;
}

bool WriteAtomic(const std::string& path, const char* data, std::size_t size) {
    auto [dir, base] = SplitPath(path);
    if (base.empty()) return Fail(path, "no file name", EISDIR);

    // Unique per process and call, so two writers (or a stale leftover) never share a temp file.
    static std::atomic<unsigned> counter{0};
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = fmt::format("{0}.{1}.tmp.{2}.{3}", dir, base, ::getpid(), counter.fetch_add(1));
        // O_EXCL refuses an existing name with EEXIST, and the loop then tries the next counter
        // value, up to 16 times; any other error ends it at once.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return Fail(path, "create temporary file", errno);

    if (!WriteAll(fd, data, size)) {
        // Saved before close, which may overwrite errno.
        int err = errno;
        ::close(fd);
        return Fail(path, "write", err, temp);
    }
    // The contents must reach the disk before the rename does, or a power cut could leave the
    // target name on an incomplete file.
    if (::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        return Fail(path, "fsync", err, temp);
    }
    if (::close(fd) != 0) return Fail(path, "close", errno, temp);
    if (::rename(temp.c_str(), path.c_str()) != 0) return Fail(path, "rename", errno, temp);

    // The rename itself must reach the disk, or a power cut could bring back the old name.
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // No temp is passed from here on: the rename has already turned it into the target.
    if (dfd < 0) return Fail(path, "open folder", errno);
    int rc = ::fsync(dfd);
    int err = errno;
    ::close(dfd);
    // Some file systems cannot sync a directory at all; the file is in place regardless.
    if (rc != 0 && err != EINVAL) return Fail(path, "fsync folder", err);
    return true;
}

}  // namespace

bool Files::Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

TextRead Files::ReadText(const std::string& path) {
    TextRead result;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.error = "open: " + ErrnoText(errno);
        return result;
    }
    std::string text;
    char buf[16384];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.error = "read: " + ErrnoText(errno);  // EISDIR for a folder lands here
            ::close(fd);
            return result;
        }
        if (n == 0) break;
        text.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    // Set only after end of file was reached, so a read that fails halfway never returns partial
    // text. An empty file yields a set but empty string.
    result.text = std::move(text);
    return result;
}

int Files::RemoveStaleTemporaries(const std::string& folder) {
    namespace fs = std::filesystem;
    int removed = 0;
    std::error_code ec;
    // An error from opening or advancing the iterator ends the loop; a missing folder therefore
    // returns 0.
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        // The last marker counts, since the base name may itself contain ".tmp.". For
        // ".prefs.json.tmp.123.0" it is at 11 and the tail is "123.0"; a marker at 0 means there
        // is no base name.
        auto tmp = name.rfind(".tmp.");
        if (name.size() < 2 || name[0] != '.' || tmp == std::string::npos || tmp == 0) continue;
        std::string tail = name.substr(tmp + 5);  // "<pid>.<n>"
        auto dot = tail.find('.');
        auto digits = [](std::string_view d) {
            // At most nine digits, so the number fits a 32-bit pid and stol cannot throw.
            return !d.empty() && d.find_first_not_of("0123456789") == std::string_view::npos && d.size() < 10;
        };
        if (dot == std::string::npos || !digits(std::string_view(tail).substr(0, dot)) ||
            !digits(std::string_view(tail).substr(dot + 1)))
            continue;
        pid_t pid = static_cast<pid_t>(std::stol(tail.substr(0, dot)));
        // A writer still running (another instance on the same folder) keeps its file.
        if (pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

bool Files::WriteTextAtomic(const std::string& path, std::string_view text) {
    return WriteAtomic(path, text.data(), text.size());
}

bool Files::WriteBytesAtomic(const std::string& path, std::span<const std::uint8_t> bytes) {
    return WriteAtomic(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace engine
