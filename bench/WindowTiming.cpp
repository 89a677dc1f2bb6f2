// The time a program takes from its start to its first window on the screen: the program is
// started on $DISPLAY and the clock stops when the X server maps its first top-level window
// (the picture is rendered before the window is shown, so the map is the picture appearing).
#include "BenchPictures.h"

#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace lumadesk::bench {

int TimeToWindow(char** command)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display to start %s on\n", command[0]);
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(command[0], command);
        _exit(127);
    }
    if (child < 0) {
        std::perror("fork");
        return 1;
    }
    double ms = -1;
    const auto limit = start + std::chrono::seconds(60);
    while (ms < 0 && std::chrono::steady_clock::now() < limit) {
        while (ms < 0 && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect)
                ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        }
        if (ms >= 0 || waitpid(child, nullptr, WNOHANG) == child)
            break;
        pollfd fd {ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, 50);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    if (ms < 0) {
        std::fprintf(stderr, "%s showed no window\n", command[0]);
        return 1;
    }
    std::printf("%.1f\n", ms);
    return 0;
}

} // namespace lumadesk::bench
