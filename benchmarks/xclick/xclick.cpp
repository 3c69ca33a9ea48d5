// xclick: times what reaches an X screen, for side-by-side runs of the game and other programs.
//
// usage: xclick click [-w NAME | -P PID] [-n N] [-s SETTLE_MS] [-t TIMEOUT_MS] [-b BUTTON]
//                     -p X,Y [-p X,Y ...] [-r X,Y]
//          clicks N times (default 20) at the points in turn (window pixels), each after the
//          pointer has rested there SETTLE_MS (default 300) and stale damage is drained, and
//          prints the time from the button press to the first damage that covers the point
//          (choose one on pixels the click changes), then the median; -r clicks there after each timed click, untimed (to undo it); -v also
//          tells the damage of each timed click until 100 ms pass without any: how many
//          rectangles, their bounding box and their summed area (what the program repainted);
//          -k KEY presses the key (an X keysym name, "h") instead of the button, the pointer at
//          the point, and -K KEY presses that key, untimed, after each timed press
//        xclick start [-w NAME] [-S WxH] [-t TIMEOUT_MS] -- PROGRAM [ARGS...]
//          runs PROGRAM and prints the time from exec to the first damage of its window whose
//          title contains NAME (and whose size is WxH), then "pid PID"; PROGRAM keeps running,
//          its output discarded
//        xclick shape [-w NAME | -P PID]
//          prints the window's size, then its bounding shape as "x y width height" lines
// The window is the largest mapped one with the title or process given, or the largest mapped
// client window. Exit status 1 when a damage did not come within the timeout.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/shape.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using clock_type = std::chrono::steady_clock;

struct point {
    int x = 0;
    int y = 0;
};

struct options {
    std::string name;
    long pid = 0;
    int count = 20;
    int settle = 300;
    int timeout = 2000;
    unsigned button = 1;
    std::string key;
    std::string resetkey;
    int width = 0;
    int height = 0;
    std::vector<point> points;
    std::optional<point> reset;
    bool verbose = false;
    std::vector<char*> program;
};

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "xclick: %s\n", what);
    std::exit(2);
}

point parsepoint(const char* text) {
    point p;
    if (std::sscanf(text, "%d,%d", &p.x, &p.y) != 2)
        fail("a point is X,Y");
    return p;
}

options parse(int argc, char** argv) {
    options o;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--") {
            o.program.assign(argv + i + 1, argv + argc);
            break;
        }
        if (a == "-v") {
            o.verbose = true;
            continue;
        }
        if (i + 1 >= argc)
            fail("an option lacks its value");
        const char* v = argv[++i];
        if (a == "-w")
            o.name = v;
        else if (a == "-P")
            o.pid = std::atol(v);
        else if (a == "-n")
            o.count = std::max(1, std::atoi(v));
        else if (a == "-s")
            o.settle = std::max(0, std::atoi(v));
        else if (a == "-t")
            o.timeout = std::max(1, std::atoi(v));
        else if (a == "-b")
            o.button = static_cast<unsigned>(std::atoi(v));
        else if (a == "-k")
            o.key = v;
        else if (a == "-K")
            o.resetkey = v;
        else if (a == "-p")
            o.points.push_back(parsepoint(v));
        else if (a == "-r")
            o.reset = parsepoint(v);
        else if (a == "-S") {
            if (std::sscanf(v, "%dx%d", &o.width, &o.height) != 2)
                fail("a size is WxH");
        } else
            fail("unknown option");
    }
    o.program.push_back(nullptr);
    return o;
}

double millis(clock_type::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

std::string windowname(Display* dpy, Window w) {
    const Atom netname = XInternAtom(dpy, "_NET_WM_NAME", False);
    XTextProperty text{};
    std::string name;
    if (XGetTextProperty(dpy, w, &text, netname) && text.value != nullptr)
        name.assign(reinterpret_cast<const char*>(text.value), text.nitems);
    else if (XGetWMName(dpy, w, &text) && text.value != nullptr)
        name.assign(reinterpret_cast<const char*>(text.value), text.nitems);
    if (text.value != nullptr)
        XFree(text.value);
    return name;
}

long windowpid(Display* dpy, Window w) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(dpy, w, XInternAtom(dpy, "_NET_WM_PID", False), 0, 1, False,
                           XA_CARDINAL, &type, &format, &items, &after, &data) == Success
        && data != nullptr && items == 1 && format == 32)
        pid = *reinterpret_cast<long*>(data);
    if (data != nullptr)
        XFree(data);
    return pid;
}

bool isclient(Display* dpy, Window w) {
    XClassHint hint{};
    if (!XGetClassHint(dpy, w, &hint))
        return false;
    XFree(hint.res_name);
    XFree(hint.res_class);
    return true;
}

// The largest viewable window of the tree that fits the options: titles and processes are
// those of client windows, which a window manager puts inside its frames.
void search(Display* dpy, Window w, const options& o, Window& best, long& bestarea) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(dpy, w, &root, &parent, &children, &count))
        return;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes at{};
        if (!XGetWindowAttributes(dpy, children[i], &at) || at.map_state != IsViewable)
            continue;
        bool fits = isclient(dpy, children[i]);
        if (fits && !o.name.empty())
            fits = windowname(dpy, children[i]).find(o.name) != std::string::npos;
        if (fits && o.pid != 0)
            fits = windowpid(dpy, children[i]) == o.pid;
        const long area = static_cast<long>(at.width) * at.height;
        if (fits && area > bestarea) {
            best = children[i];
            bestarea = area;
        }
        if (!fits)
            search(dpy, children[i], o, best, bestarea);
    }
    if (children != nullptr)
        XFree(children);
}

Window findwindow(Display* dpy, const options& o) {
    Window best = None;
    long area = 0;
    search(dpy, DefaultRootWindow(dpy), o, best, area);
    if (best == None)
        fail("no such window");
    return best;
}

int damagebase(Display* dpy) {
    int event = 0, error = 0;
    if (!XDamageQueryExtension(dpy, &event, &error))
        fail("the X server has no DAMAGE extension");
    return event;
}

// Waits until the next event is queued; false when the deadline passes first.
bool waitevent(Display* dpy, clock_type::time_point deadline) {
    while (XPending(dpy) == 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock_type::now());
        if (left.count() <= 0)
            return false;
        pollfd fd{ConnectionNumber(dpy), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left.count()) + 1);
    }
    return true;
}

void drain(Display* dpy) {
    XSync(dpy, False);
    while (XPending(dpy) > 0) {
        XEvent e;
        XNextEvent(dpy, &e);
    }
}

bool covers(const XRectangle& r, point p) {
    return p.x >= r.x && p.y >= r.y && p.x < r.x + r.width && p.y < r.y + r.height;
}

struct damagesum {
    int count = 0;
    long area = 0;
    int left = 0, top = 0, right = 0, bottom = 0;

    void add(const XRectangle& r) {
        if (count++ == 0) {
            left = r.x;
            top = r.y;
            right = r.x + r.width;
            bottom = r.y + r.height;
        }
        left = std::min<int>(left, r.x);
        top = std::min<int>(top, r.y);
        right = std::max(right, r.x + r.width);
        bottom = std::max(bottom, r.y + r.height);
        area += static_cast<long>(r.width) * r.height;
    }
};

void presskey(Display* dpy, const std::string& name) {
    const KeyCode code = XKeysymToKeycode(dpy, XStringToKeysym(name.c_str()));
    if (code == 0)
        fail("unknown key");
    XTestFakeKeyEvent(dpy, code, True, CurrentTime);
    XTestFakeKeyEvent(dpy, code, False, CurrentTime);
}

// Time from the press to the first damage on the window that covers p; none on timeout. The
// damage from the press on is summed in sum until 100 ms pass without any, when sum is given.
std::optional<double> clickonce(Display* dpy, Window w, int damageevent, point p, point onroot,
                                const options& o, damagesum* sum = nullptr) {
    XTestFakeMotionEvent(dpy, -1, onroot.x, onroot.y, CurrentTime);
    XSync(dpy, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(o.settle));
    drain(dpy);
    const auto start = clock_type::now();
    if (o.key.empty()) {
        XTestFakeButtonEvent(dpy, o.button, True, CurrentTime);
        XTestFakeButtonEvent(dpy, o.button, False, CurrentTime);
    } else {
        presskey(dpy, o.key);
    }
    XFlush(dpy);
    const auto deadline = start + std::chrono::milliseconds(o.timeout);
    std::optional<double> time;
    while (!time && waitevent(dpy, deadline)) {
        XEvent e;
        XNextEvent(dpy, &e);
        if (e.type != damageevent + XDamageNotify)
            continue;
        const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
        if (d.drawable != w)
            continue;
        if (sum != nullptr)
            sum->add(d.area);
        if (covers(d.area, p))
            time = millis(clock_type::now() - start);
    }
    const auto quiet = std::chrono::milliseconds(100);
    while (sum != nullptr && time && waitevent(dpy, clock_type::now() + quiet)) {
        XEvent e;
        XNextEvent(dpy, &e);
        const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
        if (e.type == damageevent + XDamageNotify && d.drawable == w)
            sum->add(d.area);
    }
    return time;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int click(Display* dpy, const options& o) {
    if (o.points.empty())
        fail("click needs at least one -p X,Y");
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(dpy, &event, &error, &major, &minor))
        fail("the X server has no XTEST extension");
    const int damageevent = damagebase(dpy);
    const Window w = findwindow(dpy, o);
    const Damage damage = XDamageCreate(dpy, w, XDamageReportRawRectangles);
    auto onroot = [&](point p) {
        point r;
        Window child = 0;
        XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), p.x, p.y, &r.x, &r.y, &child);
        return r;
    };
    std::vector<double> times;
    int missed = 0;
    for (int i = 0; i < o.count; ++i) {
        const point p = o.points[static_cast<std::size_t>(i) % o.points.size()];
        damagesum sum;
        const auto t = clickonce(dpy, w, damageevent, p, onroot(p), o, o.verbose ? &sum : nullptr);
        if (t) {
            times.push_back(*t);
            std::printf("click %d at %d,%d: %.3f ms", i + 1, p.x, p.y, *t);
            if (o.verbose)
                std::printf(" (damage: %d rectangles in %d,%d %dx%d, area %ld)", sum.count, sum.left,
                            sum.top, sum.right - sum.left, sum.bottom - sum.top, sum.area);
            std::printf("\n");
        } else {
            ++missed;
            std::printf("click %d at %d,%d: no damage there\n", i + 1, p.x, p.y);
        }
        if (o.reset)
            clickonce(dpy, w, damageevent, *o.reset, onroot(*o.reset), o);
        if (!o.resetkey.empty()) {
            presskey(dpy, o.resetkey);
            XSync(dpy, False);
        }
    }
    XDamageDestroy(dpy, damage);
    if (!times.empty())
        std::printf("median %.3f ms over %zu clicks\n", median(times), times.size());
    return missed == 0 ? 0 : 1;
}

bool matches(Display* dpy, Window w, const options& o) {
    if (!o.name.empty() && windowname(dpy, w).find(o.name) == std::string::npos)
        return false;
    if (o.width > 0) {
        XWindowAttributes at{};
        if (!XGetWindowAttributes(dpy, w, &at) || at.width != o.width || at.height != o.height)
            return false;
    }
    return true;
}

int start(Display* dpy, const options& o) {
    if (o.program.size() < 2)
        fail("start needs -- PROGRAM");
    const int damageevent = damagebase(dpy);
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);
    const auto begin = clock_type::now();
    const pid_t pid = fork();
    if (pid < 0)
        fail("cannot fork");
    if (pid == 0) {
        close(ConnectionNumber(dpy));
        // Its output would hold open whatever reads ours.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execvp(o.program[0], o.program.data());
        std::perror(o.program[0]);
        _exit(127);
    }
    // Damage is watched from each top-level window's creation, so no paint comes before it.
    std::vector<Damage> damages;
    const auto deadline = begin + std::chrono::milliseconds(o.timeout);
    while (waitevent(dpy, deadline)) {
        XEvent e;
        XNextEvent(dpy, &e);
        if (e.type == CreateNotify && e.xcreatewindow.parent == root) {
            damages.push_back(XDamageCreate(dpy, e.xcreatewindow.window, XDamageReportRawRectangles));
            XFlush(dpy);
        } else if (e.type == damageevent + XDamageNotify) {
            const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
            if (matches(dpy, d.drawable, o)) {
                std::printf("first paint %.3f ms\npid %d\n", millis(clock_type::now() - begin),
                            static_cast<int>(pid));
                return 0;
            }
        }
    }
    std::printf("no paint\npid %d\n", static_cast<int>(pid));
    return 1;
}

int shape(Display* dpy, const options& o) {
    int event = 0, error = 0;
    if (!XShapeQueryExtension(dpy, &event, &error))
        fail("the X server has no SHAPE extension");
    const Window w = findwindow(dpy, o);
    XWindowAttributes at{};
    XGetWindowAttributes(dpy, w, &at);
    std::printf("size %d %d\n", at.width, at.height);
    int count = 0, ordering = 0;
    XRectangle* rects = XShapeGetRectangles(dpy, w, ShapeBounding, &count, &ordering);
    for (int i = 0; i < count; ++i)
        std::printf("%d %d %d %d\n", rects[i].x, rects[i].y, rects[i].width, rects[i].height);
    if (rects != nullptr)
        XFree(rects);
    return 0;
}

// Windows come and go while they are looked at; a request on one that is gone is no fault here.
int ignoreerror(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: xclick click|start|shape [options] (see the source's head)\n");
        return 2;
    }
    const std::string mode = argv[1];
    const options o = parse(argc, argv);
    Display* dpy = XOpenDisplay(nullptr);
    if (dpy == nullptr)
        fail("cannot open the display");
    XSetErrorHandler(ignoreerror);
    int status = 2;
    if (mode == "click")
        status = click(dpy, o);
    else if (mode == "start")
        status = start(dpy, o);
    else if (mode == "shape")
        status = shape(dpy, o);
    else
        fail("the mode is click, start or shape");
    XCloseDisplay(dpy);
    return status;
}
