// The real game binary run in a process of its own, as a player's shell runs it: the arguments,
// only the environment entries given, stdout to /dev/null, stderr kept.
#pragma once

#include <string>
#include <vector>

struct Game_Process {
    int status = 0;
    std::string errors;  // what it wrote on stderr
    bool killed() const;
    bool exitedWith(int code) const;
};

Game_Process Run_Game(const std::vector<std::string>& args, const std::vector<std::string>& env = {});
