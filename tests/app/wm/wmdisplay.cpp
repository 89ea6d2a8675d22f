#include "wmdisplay.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

extern char** environ;

namespace prognova::testing {

namespace {

using Clock = std::chrono::steady_clock;

// How long the server and the window manager may take to come up.
constexpr std::chrono::seconds StartLimit{20};

// Starts program (found on PATH) with args and the environment with the
// variables of extra ("NAME=value") set, its output thrown away; descriptors
// without close-on-exec stay open in it, and it ends when the test program
// does, however that ends. -1 when it cannot start.
pid_t Spawn(const std::string& program, const std::vector<std::string>& args,
            const std::vector<std::string>& extra = {})
{
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables = extra;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string variable(*e);
        const std::string name = variable.substr(0, variable.find('=') + 1);
        bool replaced = false;
        for (const std::string& set : extra)
            replaced = replaced || set.compare(0, name.size(), name) == 0;
        if (!replaced)
            variables.push_back(variable);
    }
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    // The child: only calls that are safe between fork and exec.
    if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent)
        _exit(126);
    const int nothing = open("/dev/null", O_RDWR);
    if (nothing < 0 || dup2(nothing, STDIN_FILENO) < 0 || dup2(nothing, STDOUT_FILENO) < 0 ||
        dup2(nothing, STDERR_FILENO) < 0)
        _exit(126);
    execvpe(program.c_str(), argv.data(), envp.data());
    _exit(127);
}

void Stop(pid_t& pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    const Clock::time_point limit = Clock::now() + std::chrono::seconds(5);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() > limit) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid = -1;
}

// Whether program exits with status 0, run with the extra variables.
bool Succeeds(const std::string& program, const std::vector<std::string>& args, const std::vector<std::string>& extra)
{
    pid_t pid = Spawn(program, args, extra);
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

tWindowManagerDisplay::tWindowManagerDisplay(QSize screen)
{
    if (startServer(screen))
        startWindowManager();
}

tWindowManagerDisplay::~tWindowManagerDisplay()
{
    Stop(windowManager_);
    Stop(server_);
}

bool tWindowManagerDisplay::startServer(QSize screen)
{
    // The server picks a free display number itself and writes it to the pipe.
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        failure_ = "no pipe for Xvfb";
        return false;
    }
    fcntl(pipeEnds[0], F_SETFD, FD_CLOEXEC);
    const std::string size = std::to_string(screen.width()) + "x" + std::to_string(screen.height()) + "x24";
    server_ = Spawn("Xvfb", {"-displayfd", std::to_string(pipeEnds[1]), "-screen", "0", size, "-nolisten", "tcp"});
    close(pipeEnds[1]);
    if (server_ <= 0) {
        close(pipeEnds[0]);
        failure_ = "Xvfb cannot be started (scripts/setup.sh installs it)";
        return false;
    }
    std::string number;
    const Clock::time_point limit = Clock::now() + StartLimit;
    while (Clock::now() < limit && (number.empty() || number.back() != '\n')) {
        pollfd ready{pipeEnds[0], POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0)
            continue;
        char c = 0;
        if (read(pipeEnds[0], &c, 1) != 1)
            break;
        number += c;
    }
    close(pipeEnds[0]);
    if (number.empty() || number.back() != '\n') {
        failure_ = "Xvfb did not name its display";
        return false;
    }
    number.pop_back();
    display_ = ":" + number;
    return true;
}

bool tWindowManagerDisplay::startWindowManager()
{
    const std::vector<std::string> onDisplay{"DISPLAY=" + display_};
    windowManager_ = Spawn("openbox", {"--sm-disable"}, onDisplay);
    if (windowManager_ <= 0) {
        failure_ = "openbox cannot be started (scripts/setup.sh installs it)";
        return false;
    }
    // Running once it answers for itself on the display.
    const Clock::time_point limit = Clock::now() + StartLimit;
    while (Clock::now() < limit) {
        if (Succeeds("wmctrl", {"-m"}, onDisplay))
            return true;
        int status = 0;
        if (waitpid(windowManager_, &status, WNOHANG) == windowManager_) {
            windowManager_ = -1;
            failure_ = "openbox ended at start";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    failure_ = "openbox did not come up on " + display_;
    return false;
}

}  // namespace prognova::testing
