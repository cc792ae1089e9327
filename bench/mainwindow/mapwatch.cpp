// SPDX-License-Identifier: GPL-3.0-or-later
// mapwatch: starts a program on the X server of $DISPLAY and prints how long
// it took from the start to its first top-level window mapped, and to its
// first complete frame; and its peak resident memory a while later; then
// ends the program.
//
// The first complete frame is the last drawing into the program's mapped
// top-level windows before they settle: every window it creates is watched
// through the DAMAGE extension from its creation on, and the time of the
// last damage seen during the settle time counts. A frame drawn in parts,
// or drawn again, therefore counts when its last part lands; a program that
// keeps drawing shows its frame time at the end of the settle time.
//
// Usage: mapwatch [--settle MS] [--timeout MS] -- PROGRAM [ARG...]
// Prints one line: "map_ms=<ms> frame_ms=<ms> damage_events=<n>
// peak_rss_kb=<kB> libraries=<n>". --settle (default 1000) is how long the
// program runs on after the map before its peak memory (/proc's VmHWM) and
// the shared libraries it has mapped are read. Exit status 1 when no window
// was mapped in time.
#include <xcb/damage.h>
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
#include <set>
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

// The shared libraries the program has mapped (the program itself aside).
int MappedLibraries(pid_t pid)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> libraries;
    std::string line;
    while (std::getline(maps, line)) {
        const std::size_t slash = line.find('/');
        if (slash == std::string::npos)
            continue;
        const std::string path = line.substr(slash);
        const std::size_t name = path.rfind('/');
        if (path.find(".so", name) != std::string::npos)
            libraries.insert(path);
    }
    return int(libraries.size());
}

class Watch
{
public:
    Watch(xcb_connection_t *c, uint8_t damageEvent) : c_(c), damageNotify_(damageEvent + XCB_DAMAGE_NOTIFY) {}

    // Handles the events that arrive until `untilMs` (or the first map, when
    // `stopAtMap`); false when the connection broke.
    bool run(double untilMs, bool stopAtMap)
    {
        const int fd = xcb_get_file_descriptor(c_);
        while (NowMs() < untilMs) {
            while (xcb_generic_event_t *e = xcb_poll_for_event(c_)) {
                handle(e);
                std::free(e);
                if (stopAtMap && mapped_)
                    return true;
            }
            if (xcb_connection_has_error(c_))
                return false;
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, 5);
        }
        return true;
    }

    bool mapped() const { return mapped_; }
    double mapMs() const { return mapMs_; }
    double lastDamageMs() const { return lastDamageMs_; }
    int damageEvents() const { return damageEvents_; }

private:
    void handle(const xcb_generic_event_t *e)
    {
        const uint8_t type = e->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            // Watched from its creation, so that no drawing is missed; a
            // window gone meanwhile gives an error, which is ignored.
            const auto *create = reinterpret_cast<const xcb_create_notify_event_t *>(e);
            xcb_damage_create(c_, xcb_generate_id(c_), create->window,
                              XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            xcb_flush(c_);
        } else if (type == XCB_MAP_NOTIFY) {
            const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(e);
            if (map->override_redirect)
                return;
            shown_.insert(map->window);
            if (!mapped_) {
                mapped_ = true;
                mapMs_ = NowMs();
            }
        } else if (type == damageNotify_) {
            const auto *damage = reinterpret_cast<const xcb_damage_notify_event_t *>(e);
            if (shown_.count(damage->drawable)) {
                ++damageEvents_;
                lastDamageMs_ = NowMs();
            }
        }
    }

    xcb_connection_t *c_;
    uint8_t damageNotify_;
    std::set<xcb_window_t> shown_; // mapped top-level windows, not override-redirect
    bool mapped_ = false;
    double mapMs_ = 0;
    double lastDamageMs_ = 0;
    int damageEvents_ = 0;
};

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
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "mapwatch: the X server has no DAMAGE extension\n");
        return 2;
    }
    std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask));
    Watch watch(c, damage->first_event);

    const double start = NowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[k + 1], argv + k + 1);
        std::perror("mapwatch: exec");
        _exit(127);
    }
    watch.run(start + timeoutMs, true);
    if (watch.mapped())
        watch.run(watch.mapMs() + settleMs, false);
    const long peak = PeakRssKb(pid);
    const int libraries = MappedLibraries(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(c);
    if (!watch.mapped()) {
        std::fprintf(stderr, "mapwatch: no window mapped in %.0f ms\n", timeoutMs);
        return 1;
    }
    const double frameMs = watch.damageEvents() ? watch.lastDamageMs() - start : -1;
    std::printf("map_ms=%.1f frame_ms=%.1f damage_events=%d peak_rss_kb=%ld libraries=%d\n",
                watch.mapMs() - start, frameMs, watch.damageEvents(), peak, libraries);
    return 0;
}
