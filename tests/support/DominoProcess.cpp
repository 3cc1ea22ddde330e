/*
 * Runs the game binary through the shell and collects its exit code and output in one string.
 */
#include "support/DominoProcess.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

DominoRun RunDomino(const std::string& arguments, const std::string& environment) {
    const std::string command = (environment.empty() ? "" : environment + " ") +
                                std::string(DOMINO_BINARY_DIR) + "/app/domino " + arguments + " 2>&1";
    DominoRun result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        result.output += buffer.data();
    }
    const int raw = pclose(pipe);
    // Here -1 stands for a command that did not exit normally, the same value a failed popen
    // leaves behind.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}
