#pragma once
// Runs the built `tiledrop` executable as a child process, the way a player
// or a script would, with its stderr read back. Every wait has a deadline; a
// child still running when its handle goes is ended with its whole process
// group, so a test that fails never leaves a game behind or hangs the suite.
// Needs TILEDROP_BINARY_DIR (the build directory).

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <vector>

extern char** environ;

namespace support {

struct RunResult {
    int exitCode = -1;
    std::string err;
};

// Environment changes for a child: NAME=VALUE sets, a bare NAME removes.
using EnvChanges = std::vector<std::string>;

inline std::vector<std::string> childEnvironment(const EnvChanges& changes) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    for (const std::string& change : changes) {
        const std::string name = change.substr(0, change.find('='));
        std::erase_if(env, [&](const std::string& v) { return v.rfind(name + "=", 0) == 0; });
        if (change.find('=') != std::string::npos)
            env.push_back(change);
    }
    return env;
}

// A running program with its stderr in a pipe.
class Child {
public:
    Child(std::vector<std::string> args, const EnvChanges& env = {}) {
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> envText = childEnvironment(env);
        std::vector<char*> envp;
        for (auto& e : envText)
            envp.push_back(e.data());
        envp.push_back(nullptr);

        int fds[2];
        if (::pipe(fds) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawnattr_t attr;
        posix_spawnattr_init(&attr);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attr, 0);
        const int rc = ::posix_spawnp(&pid_, argv[0], &actions, &attr, argv.data(), envp.data());
        posix_spawnattr_destroy(&attr);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        if (rc != 0) {
            pid_ = 0;
            ::close(fds[0]);
            return;
        }
        err_ = fds[0];
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (pid_ > 0) {
            // Asked first, so that a virtual display takes its lock file
            // with it; then forced.
            ::kill(-pid_, SIGTERM);
            for (int i = 0; i < 500 && ::waitpid(pid_, nullptr, WNOHANG) == 0; ++i)
                ::usleep(10'000);
            ::kill(-pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (err_ >= 0)
            ::close(err_);
    }

    bool started() const { return pid_ > 0; }
    const std::string& err() const { return text_; }

    // Reads stderr until it holds `text`; false at end of file or after `limit`.
    bool waitFor(const std::string& text, std::chrono::seconds limit) {
        const auto deadline = Clock::now() + limit;
        while (text_.find(text) == std::string::npos)
            if (!readSome(deadline))
                return false;
        return true;
    }
    void signal(int number) const {
        if (pid_ > 0)
            ::kill(pid_, number);
    }
    // Reads stderr to its end and reaps the child: its exit code, 128 +
    // the signal that ended it, or -1 (killed after `limit`).
    int finish(std::chrono::seconds limit) {
        if (pid_ <= 0)
            return -1;
        const auto deadline = Clock::now() + limit;
        while (readSome(deadline)) {
        }
        int status = 0;
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (Clock::now() >= deadline) {
                text_ += "\n(still running after " + std::to_string(limit.count()) + " s)";
                return -1;  // the destructor kills it
            }
            ::usleep(10'000);
        }
        pid_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    using Clock = std::chrono::steady_clock;

    // One read; false at end of file, on an error or past the deadline.
    bool readSome(Clock::time_point deadline) {
        if (err_ < 0)
            return false;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd p{err_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0)
            return false;
        char buf[4096];
        const ssize_t n = ::read(err_, buf, sizeof buf);
        if (n <= 0) {
            ::close(err_);
            err_ = -1;
            return false;
        }
        text_.append(buf, static_cast<std::size_t>(n));
        return true;
    }

    pid_t pid_ = 0;
    int err_ = -1;
    std::string text_;
};

inline const std::string& tiledrop() {
    static const std::string exe = std::string(TILEDROP_BINARY_DIR) + "/tiledrop";
    return exe;
}

// Runs tiledrop with `args` to its end (two minutes at most).
inline RunResult runTiledrop(std::vector<std::string> args, const EnvChanges& env = {}) {
    args.insert(args.begin(), tiledrop());
    Child child(std::move(args), env);
    RunResult run;
    run.exitCode = child.finish(std::chrono::seconds(120));
    run.err = child.err();
    return run;
}

}  // namespace support
