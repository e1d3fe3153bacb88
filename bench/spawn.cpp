/*
 * Starts a program with posix_spawn, its standard output on a pipe that the parent reads in
 * chunks. RunToEnd drains the pipe before it waits, since a child blocked on a full pipe would
 * never exit. waitpid runs at most once per child, from wait() or through the destructor.
 */
#include "bench/spawn.h"

#include <chrono>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

namespace {

// The pointers lead into the strings' own buffers, so the strings must outlive them unchanged.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> p;
    for (std::string& s : strings) p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

}  // namespace

Child::Child(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnvironment,
             const std::filesystem::path& errorFile) {
    std::vector<std::string> args = argv, env = extraEnvironment;
    // The inherited entries come last, so getenv, which takes the first match, finds the extra
    // value for a name in both.
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    int pipeFds[2];
    // Both ends close on exec; the copy dup2 puts on the child's stdout stays open.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    if (!errorFile.empty())
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    auto argp = Pointers(args), envp = Pointers(env);
    pid_t pid = 0;
    // PATH is not searched, so args[0] must be a path; on failure pid_ stays 0.
    if (posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argp.data(), envp.data()) == 0) pid_ = pid;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    out_ = pipeFds[0];
}

Child::~Child() {
    if (started() && !waited_) {
        ::kill(pid_, SIGTERM);
        wait();
    }
    if (out_ >= 0) ::close(out_);
}

std::string Child::read() {
    char buffer[4096];
    ssize_t n = out_ >= 0 ? ::read(out_, buffer, sizeof buffer) : 0;
    return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}

bool Child::wait() {
    if (!started() || waited_) return false;
    // Set first, so the destructor won't signal a pid already reaped.
    waited_ = true;
    int status = 0;
    return ::waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool RunToEnd(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnvironment, std::string* out,
              double* firstOutputSeconds) {
    const auto start = std::chrono::steady_clock::now();
    Child child(argv, extraEnvironment);
    if (!child.started()) return false;
    bool anyOutput = false;
    for (std::string chunk; !(chunk = child.read()).empty();) {
        if (!anyOutput && firstOutputSeconds)
            *firstOutputSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        anyOutput = true;
        if (out) out->append(chunk);
    }
    return child.wait() && (anyOutput || !firstOutputSeconds);
}

}  // namespace bench
