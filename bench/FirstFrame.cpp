// Starts a program as a fresh process on the X display and reports the milliseconds from
// just before its start to its first painted frame: the moment the whole of its first
// mapped top-level window has been drawn into at least once and shows more than one colour.
// The drawing is seen from outside through the DAMAGE extension on the root window, so the
// program needs no hook and every program is timed the same way. The program is then ended.
//
// Usage: vestrel_first_frame [--timeout SECONDS] [--snapshot FILE.ppm] PROGRAM [ARGUMENTS...]
// Prints one line: the milliseconds and the window's size as mapped (e.g. "212.500 696x477"),
// so that a floor can be checked to be as large as the window it stands beside.
// --snapshot writes the window's pixels as they were at that moment, to look at. Exit
// status 1 when no frame came in time.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern char** environ;

namespace {

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Whether the window's pixels on the screen hold more than one colour: a server-side fill
// of the background alone does not count as a frame. Writes them to snapshot when given.
bool showsMoreThanOneColour(Display* display, Window root, const XRectangle& area,
                            const char* snapshot) {
    XImage* image =
        XGetImage(display, root, area.x, area.y, area.width, area.height, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return false;
    }
    const unsigned long first = XGetPixel(image, 0, 0);
    bool varied = false;
    for (int y = 0; y < area.height && !varied; ++y) {
        for (int x = 0; x < area.width; ++x) {
            if (XGetPixel(image, x, y) != first) {
                varied = true;
                break;
            }
        }
    }
    if (varied && snapshot != nullptr) {
        if (FILE* file = std::fopen(snapshot, "wb")) {
            std::fprintf(file, "P6\n%d %d\n255\n", area.width, area.height);
            for (int y = 0; y < area.height; ++y) {
                for (int x = 0; x < area.width; ++x) {
                    const unsigned long pixel = XGetPixel(image, x, y);
                    const unsigned char rgb[3] = {static_cast<unsigned char>(pixel >> 16),
                                                  static_cast<unsigned char>(pixel >> 8),
                                                  static_cast<unsigned char>(pixel)};
                    std::fwrite(rgb, 1, 3, file);
                }
            }
            std::fclose(file);
        }
    }
    XDestroyImage(image);
    return varied;
}

int usage() {
    std::fprintf(stderr,
                 "usage: vestrel_first_frame [--timeout SECONDS] [--snapshot FILE.ppm] PROGRAM "
                 "[ARGUMENTS...]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    double timeoutMs = 20000;
    const char* snapshot = nullptr;
    while (first + 1 < argc && argv[first][0] == '-') {
        if (std::strcmp(argv[first], "--timeout") == 0) {
            timeoutMs = std::atof(argv[first + 1]) * 1e3;
        } else if (std::strcmp(argv[first], "--snapshot") == 0) {
            snapshot = argv[first + 1];
        } else {
            return usage();
        }
        first += 2;
    }
    if (first >= argc) {
        return usage();
    }

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "vestrel_first_frame: cannot open the display\n");
        return 2;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "vestrel_first_frame: the display has no DAMAGE extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    // Every drawing anywhere on the screen, one event per rectangle, no subtracting needed.
    const Damage damage = XDamageCreate(display, root, XDamageReportRawRectangles);
    XSync(display, False);

    pid_t child = 0;
    const double start = nowMs();
    if (posix_spawn(&child, argv[first], nullptr, nullptr, argv + first, environ) != 0) {
        std::fprintf(stderr, "vestrel_first_frame: cannot start %s\n", argv[first]);
        return 2;
    }

    Window window = 0;
    XRectangle bounds{};
    Region drawn = XCreateRegion();
    double frameAt = -1;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (frameAt < 0) {
        if (XPending(display) == 0) {
            const double left = start + timeoutMs - nowMs();
            if (left <= 0 || poll(&connection, 1, static_cast<int>(left) + 1) <= 0) {
                break;
            }
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        const double at = nowMs();
        if (event.type == MapNotify && window == 0 && !event.xmap.override_redirect) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, event.xmap.window, &attributes)) {
                window = event.xmap.window;
                bounds = {static_cast<short>(attributes.x + attributes.border_width),
                          static_cast<short>(attributes.y + attributes.border_width),
                          static_cast<unsigned short>(attributes.width),
                          static_cast<unsigned short>(attributes.height)};
            }
        } else if (event.type == damageEvent + XDamageNotify && window != 0) {
            const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
            XRectangle area = notify.area;
            XUnionRectWithRegion(&area, drawn, drawn);
            if (XRectInRegion(drawn, bounds.x, bounds.y, bounds.width, bounds.height) ==
                RectangleIn) {
                if (showsMoreThanOneColour(display, root, bounds, snapshot)) {
                    frameAt = at;
                } else {
                    XDestroyRegion(drawn);
                    drawn = XCreateRegion();
                }
            }
        }
    }

    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    XDestroyRegion(drawn);
    XDamageDestroy(display, damage);
    XCloseDisplay(display);
    if (frameAt < 0) {
        std::fprintf(stderr, "vestrel_first_frame: no painted frame of %s within %.0f ms\n",
                     argv[first], timeoutMs);
        return 1;
    }
    std::printf("%.3f %dx%d\n", frameAt - start, bounds.width, bounds.height);
    return 0;
}
