// Running a command-line program of the build without a shell, for the tests
// of the tools.
#pragma once

#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace prognova::testing {

// Runs program with args; its standard error goes to errorFile when one is
// named. Returns its exit status, or -1 when it did not exit.
inline int RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::string& errorFile = std::string())
{
    std::string path = program;
    std::vector<std::string> copies = args;
    std::vector<char*> argv{path.data()};
    for (std::string& arg : copies)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        if (!errorFile.empty()) {
            const int fd = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd < 0 || dup2(fd, STDERR_FILENO) < 0)
                _exit(126);
            close(fd);
        }
        execv(path.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

}  // namespace prognova::testing
