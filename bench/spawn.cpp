#include "bench/spawn.h"

#include <chrono>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

namespace {

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> p;
    for (std::string& s : strings) p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

}  // namespace

bool RunToEnd(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnvironment, std::string* out,
              double* firstOutputSeconds) {
    std::vector<std::string> args = argv, env = extraEnvironment;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    auto argp = Pointers(args), envp = Pointers(env);
    int spawned = posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    char buffer[4096];
    bool anyOutput = false;
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
        if (!anyOutput && firstOutputSeconds)
            *firstOutputSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        anyOutput = true;
        if (out) out->append(buffer, static_cast<size_t>(n));
    }
    ::close(pipeFds[0]);
    if (spawned != 0) return false;
    int status = 0;
    bool exitedWell = ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return exitedWell && (anyOutput || !firstOutputSeconds);
}

}  // namespace bench
