// SPDX-License-Identifier: GPL-3.0-or-later
// mapwatch: starts a program on the X server of $DISPLAY and prints how long
// it took from the start to the first top-level window mapped, and the
// program's peak resident memory a while later; then ends the program.
//
// Usage: mapwatch [--settle MS] [--timeout MS] -- PROGRAM [ARG...]
// Prints one line: "map_ms=<ms> peak_rss_kb=<kB>". --settle (default 1000)
// is how long the program runs on after the map before its peak memory is
// read (/proc's VmHWM). Exit status 1 when no window was mapped in time.
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

namespace {

double NowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

long PeakRssKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Waits up to `ms` for a top-level window to be mapped.
bool WaitForMap(xcb_connection_t *c, double ms)
{
    const double end = NowMs() + ms;
    const int fd = xcb_get_file_descriptor(c);
    while (NowMs() < end) {
        while (xcb_generic_event_t *e = xcb_poll_for_event(c)) {
            const bool mapped = (e->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                                !reinterpret_cast<xcb_map_notify_event_t *>(e)->override_redirect;
            std::free(e);
            if (mapped)
                return true;
        }
        if (xcb_connection_has_error(c))
            return false;
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 5);
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    double settleMs = 1000, timeoutMs = 20000;
    int k = 1;
    for (; k < argc && std::strcmp(argv[k], "--") != 0; ++k) {
        if (k + 1 < argc && std::strcmp(argv[k], "--settle") == 0)
            settleMs = std::atof(argv[++k]);
        else if (k + 1 < argc && std::strcmp(argv[k], "--timeout") == 0)
            timeoutMs = std::atof(argv[++k]);
    }
    if (k + 1 >= argc) {
        std::fprintf(stderr, "usage: mapwatch [--settle MS] [--timeout MS] -- PROGRAM [ARG...]\n");
        return 2;
    }
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "mapwatch: cannot open the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask));

    const double start = NowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[k + 1], argv + k + 1);
        std::perror("mapwatch: exec");
        _exit(127);
    }
    const bool mapped = WaitForMap(c, timeoutMs);
    const double mapMs = NowMs() - start;
    if (mapped) {
        // Runs on, events discarded, then reads the peak.
        WaitForMap(c, settleMs);
    }
    const long peak = PeakRssKb(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(c);
    if (!mapped) {
        std::fprintf(stderr, "mapwatch: no window mapped in %.0f ms\n", timeoutMs);
        return 1;
    }
    std::printf("map_ms=%.1f peak_rss_kb=%ld\n", mapMs, peak);
    return 0;
}
