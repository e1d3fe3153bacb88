/*
 * Starts the game with fork and execve, collects its stderr until the pipe closes, then reaps it;
 * the raw wait status is kept for the two predicates to decode.
 */
#include "harness/game_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

bool Game_Process::killed() const { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }

bool Game_Process::exitedWith(int code) const { return WIFEXITED(status) && WEXITSTATUS(status) == code; }

Game_Process Run_Game(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    std::vector<std::string> argStrings = args;
    argStrings.insert(argStrings.begin(), ISLAND_BINARY);
    std::vector<std::string> envStrings = env;
    // The pointers borrow from the strings, which must stay unchanged until execve; the closing
    // null ends the list.
    auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> out;
        for (auto& s : strings) out.push_back(s.data());
        out.push_back(nullptr);
        return out;
    };
    std::vector<char*> argv = pointers(argStrings), envp = pointers(envStrings);
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return {-1, "no pipe"};
    int out = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(ends[1], 2);
        dup2(out, 1);
        execve(argv[0], argv.data(), envp.data());
        // Reached only if execve fails; _exit skips the exit handlers copied from the test
        // process.
        _exit(127);
    }
    ::close(ends[1]);
    ::close(out);
    Game_Process run;
    char chunk[4096];
    // Reading to the end before waiting keeps a child with much to say from blocking on a full
    // pipe.
    for (ssize_t n; (n = ::read(ends[0], chunk, sizeof chunk)) > 0;) run.errors.append(chunk, static_cast<size_t>(n));
    ::close(ends[0]);
    waitpid(pid, &run.status, 0);
    return run;
}
