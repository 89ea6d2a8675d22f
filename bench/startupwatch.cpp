// Starts a program and watches the X server for the first map of a top-level
// window whose title begins with the given text: prints the time from exec to
// that map, and the program's peak memory (VmHWM) after it has been idle for
// the given time. Then ends the program.
// Usage: startupwatch TITLE_PREFIX IDLE_MS PROGRAM [ARGS...]
// Output: "map_us=N hwm_kb=N"; exit status 1 when the window never maps.
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Reads WM_NAME of any type, at most 256 four-byte units, as raw bytes; a failed reply gives an
// empty title, which matches only an empty prefix.
std::string WindowTitle(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (reply == nullptr)
        return {};
    const std::string title(static_cast<const char*>(xcb_get_property_value(reply)),
                            static_cast<std::size_t>(xcb_get_property_value_length(reply)));
    std::free(reply);
    return title;
}

// Returns the number after "FIELD:" in /proc/PID/status, and strtol skips the blanks before it;
// gives -1 when the file cannot be read or no line matches, and the colon check keeps a field from
// matching a longer name that starts with it.
long StatusKilobytes(pid_t pid, const char* field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::size_t length = std::strlen(field);
    while (std::getline(status, line))
        if (line.compare(0, length, field) == 0 && line.size() > length && line[length] == ':')
            return std::strtol(line.c_str() + length + 1, nullptr, 10);
    return -1;
}

// SIGKILL cannot be caught, and waitpid reaps the child so it leaves no zombie.
void EndProgram(pid_t pid)
{
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: startupwatch TITLE_PREFIX IDLE_MS PROGRAM [ARGS...]\n");
        return 2;
    }
    const std::string prefix = argv[1];
    const int idleMs = std::atoi(argv[2]);

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startupwatch: no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so that the server watches before the program starts.
    if (xcb_generic_error_t* error = xcb_request_check(
            connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask))) {
        std::fprintf(stderr, "startupwatch: cannot watch the root window (%d)\n", error->error_code);
        return 2;
    }

    // Taken before fork, so the map time includes fork and exec.
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // argv + 3 hands over PROGRAM and its arguments, ending with argv's null; execv does not
        // search PATH.
        execv(argv[3], argv + 3);
        std::perror("startupwatch: exec");
        // _exit leaves the parent's stdio buffers and exit handlers untouched in the failed child.
        _exit(127);
    }

    pollfd watched{xcb_get_file_descriptor(connection), POLLIN, 0};
    const Clock::time_point deadline = start + std::chrono::seconds(60);
    long mapUs = -1;
    while (mapUs < 0 && Clock::now() < deadline) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "startupwatch: %s ended before its window mapped\n", argv[3]);
            return 1;
        }
        xcb_generic_event_t* event = xcb_poll_for_event(connection);
        if (event == nullptr) {
            // Waits at most 100 ms for data, so the child and the deadline are checked at least
            // that often.
            poll(&watched, 1, 100);
            continue;
        }
        // Stamped before the title round trip, which would otherwise add to the measured time.
        const Clock::time_point seen = Clock::now();
        // The high bit marks an event sent by SendEvent; masking it lets such events count too.
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            // Only maps reported to the root count: those of its children, the top-level windows.
            if (map->event == root && WindowTitle(connection, map->window).compare(0, prefix.size(), prefix) == 0)
                mapUs = std::chrono::duration_cast<std::chrono::microseconds>(seen - start).count();
        }
        std::free(event);
    }
    if (mapUs < 0) {
        std::fprintf(stderr, "startupwatch: no window titled \"%s...\" mapped\n", prefix.c_str());
        EndProgram(pid);
        return 1;
    }
    // VmHWM is the peak resident size, so idling first lets memory used after the map count too.
    std::this_thread::sleep_for(std::chrono::milliseconds(idleMs));
    const long hwm = StatusKilobytes(pid, "VmHWM");
    EndProgram(pid);
    xcb_disconnect(connection);
    std::printf("map_us=%ld hwm_kb=%ld\n", mapUs, hwm);
    // Status 1 also when VmHWM could not be read.
    return hwm > 0 ? 0 : 1;
}
