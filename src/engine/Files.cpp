/*
 * Reads and writes whole files and locates the two directories the game works from. A write goes
 * to a temporary beside the target and is renamed over it only once its bytes are synced, so
 * readers see either the old contents or the new. The data and resource directories are worked out
 * on first use, cached in globals and dropped again by their setters. Resource reads pass a path
 * check first, then go through the same reader as other files.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// Closes a descriptor on every path out of a function.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now and reports the result (a failed close can mean lost data).
    bool close() {
        // Forgets the descriptor before closing it, so the destructor cannot close the same number
        // again after it has been reused. A second call finds -1 and reports success.
        int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

// A write may accept only part of the data, so this advances past what was taken and repeats until
// nothing is left. A call interrupted by a signal is retried; other errors leave errno set for the
// caller's message.
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

void syncDirectory(const fs::path& dir) {
    // A bare file name has an empty parent path, which stands for the current directory. Failure
    // is not reported, because the rename has already happened by then.
    Fd fd(::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0)
        ::fsync(fd.get());
}

std::string errnoText() {
    return std::strerror(errno);
}

// Empty means not worked out yet, so the next dataDir() or resDir() call fills it in.
std::optional<fs::path> gDataDir;
bool gDataDirCreated = false;
std::optional<fs::path> gResDir;

fs::path defaultDataDir() {
    // Relative XDG paths are invalid by the base-directory rules and are ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A variable that is set but empty counts as unset. With XDG_DATA_HOME set to "data", which is
    // relative, the choice falls through to HOME.
    if (xdg && *xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "tiledrop";
    const char* home = std::getenv("HOME");
    if (home && *home)
        return fs::path(home) / ".local" / "share" / "tiledrop";
    return fs::current_path() / "tiledrop-data";
}

fs::path defaultResDir() {
    const char* env = std::getenv("TILEDROP_RES_DIR");
    // An explicit setting is taken as it stands, without checking that the directory exists.
    if (env && *env)
        return fs::path(env);
    std::error_code ec;
    // On Linux this link names the running executable, so the lookup does not depend on the
    // current directory.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path beside = exe.parent_path() / "res";
        if (fs::is_directory(beside, ec))
            return beside;
    }
#ifdef TILEDROP_SOURCE_RES
    return fs::path(TILEDROP_SOURCE_RES);
#else
    return fs::path("res");
#endif
}

// Resource names are relative paths inside res/; anything that could reach
// outside it (an absolute path, "..") is refused.
bool isSafeRelative(const std::string& relativePath) {
    fs::path p(relativePath);
    if (relativePath.empty() || p.is_absolute() || p.has_root_name())
        return false;
    // Compares whole path components: "a/../b" is refused even though it would stay inside, while
    // "a..b" is an ordinary name and passes.
    for (const auto& part : p) {
        if (part == "..")
            return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> readFile(const fs::path& path) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0)
        return std::nullopt;
    struct stat st {};
    // A directory can be opened read-only without error, so the type has to be checked here.
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    std::string out;
    // The reported size is only a hint for the allocation. The loop reads until end of file, so a
    // file that grows or shrinks meanwhile is still read to its end.
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        if (n == 0)
            break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
}

namespace {

// A process killed in the middle of a write leaves its temporary behind;
// the next successful write of the same file removes those of processes
// that are gone, so they cannot pile up.
void removeStaleTemporaries(const fs::path& path) {
    // For "save.json" the prefix is "save.json.tmp-", so temporaries of other files in the
    // directory are left alone.
    const std::string prefix = path.filename().string() + ".tmp-";
    const fs::path dir = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0)
            continue;
        const std::string rest = name.substr(prefix.size());
        // strtol stops at the dash before the counter: "812-3" gives process 812. A name without a
        // number gives 0 and is skipped, as are this process's own files, which another thread may
        // still be writing.
        const long pid = std::strtol(rest.c_str(), nullptr, 10);
        if (pid <= 0 || pid == static_cast<long>(::getpid()))
            continue;
        // Signal 0 delivers nothing and only tests whether the process exists. Only ESRCH proves
        // it gone; a permission error means it is alive under another user.
        if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            ::unlink(it->path().c_str());
    }
}

}  // namespace

bool writeFileAtomic(const fs::path& path, const std::string& contents) {
    const fs::path dir = path.parent_path();
    std::error_code ec;
    if (!dir.empty()) {
        fs::create_directories(dir, ec);
        if (ec) {
            logWarn("files", "cannot create ", dir.string(), ": ", ec.message());
            return false;
        }
    }
    // One temporary name per process and write, in the same directory so the
    // rename cannot cross file systems.
    static std::atomic<unsigned> counter{0};
    // The counter is atomic, so two threads writing the same path at once still get different
    // temporaries.
    fs::path temp = path;
    temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);

    Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) {
        logWarn("files", "cannot write ", temp.string(), ": ", errnoText());
        return false;
    }
    // Logs before cleaning up, because close and unlink may overwrite errno.
    auto fail = [&](const char* what) {
        logWarn("files", what, " failed for ", path.string(), ": ", errnoText());
        fd.close();
        ::unlink(temp.c_str());
        return false;
    };
    if (!writeAll(fd.get(), contents.data(), contents.size()))
        return fail("write");
    // The data must reach the disk before the rename does; otherwise a power loss could leave the
    // new name pointing at incomplete contents.
    if (::fsync(fd.get()) != 0)
        return fail("fsync");
    if (!fd.close())
        return fail("close");
    if (::rename(temp.c_str(), path.c_str()) != 0)
        return fail("rename");
    syncDirectory(dir);
    removeStaleTemporaries(path);
    return true;
}

bool removeFile(const fs::path& path) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT)
        return true;
    logWarn("files", "cannot delete ", path.string(), ": ", errnoText());
    return false;
}

fs::path keepAside(const fs::path& path) {
    const std::string base = path.string() + ".bad-" + std::to_string(clock().nowMs());
    std::error_code ec;
    // Never replace an earlier damaged file kept aside in the same millisecond.
    fs::path target = base;
    // The first free name wins: the plain base, then "-1", "-2" and so on up to "-999".
    for (int n = 1; fs::exists(target, ec) && n < 1000; ++n)
        target = base + "-" + std::to_string(n);
    if (::rename(path.c_str(), target.c_str()) != 0) {
        logError("files", "cannot keep ", path.string(), " aside: ", errnoText());
        return {};
    }
    syncDirectory(path.parent_path());
    return target;
}

// The reference points into the cached value, so copy the path if it has to outlast a later
// setDataDir call.
const fs::path& dataDir() {
    if (!gDataDir)
        gDataDir = defaultDataDir();
    if (!gDataDirCreated) {
        std::error_code ec;
        fs::create_directories(*gDataDir, ec);
        if (ec)
            logWarn("files", "cannot create ", gDataDir->string(), ": ", ec.message());
        // Set even after a failure, so the warning appears once per directory and not on every
        // call.
        gDataDirCreated = true;
    }
    return *gDataDir;
}

void setDataDir(fs::path dir) {
    if (dir.empty())
        gDataDir.reset();
    else
        gDataDir = std::move(dir);
    // The new directory has not been created yet; the next dataDir() call does it.
    gDataDirCreated = false;
}

const fs::path& resDir() {
    if (!gResDir)
        gResDir = defaultResDir();
    return *gResDir;
}

void setResDir(fs::path dir) {
    if (dir.empty())
        gResDir.reset();
    else
        gResDir = std::move(dir);
}

std::optional<std::string> readResourceText(const std::string& relativePath) {
    if (!isSafeRelative(relativePath)) {
        logWarn("files", "refused resource path \"", relativePath, "\"");
        return std::nullopt;
    }
    return readFile(resDir() / relativePath);
}

std::optional<std::string> readRequiredResource(const std::string& relativePath,
                                                std::string& problem) {
    // `problem` is written only on failure. A refused path is reported here as a missing file,
    // with the real reason in the log.
    std::optional<std::string> text = readResourceText(relativePath);
    if (!text)
        problem = "no such file in " + resDir().string();
    else if (text->find_first_not_of(" \t\r\n") == std::string::npos)
        problem = "the file is empty";
    else
        return text;
    return std::nullopt;
}

bool resourceExists(const std::string& relativePath) {
    if (!isSafeRelative(relativePath))
        return false;
    std::error_code ec;
    return fs::is_regular_file(resDir() / relativePath, ec);
}

}  // namespace engine
