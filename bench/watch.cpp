// Starts a program on an X server and times it as a person sees it, with no window manager:
//
//   watch PROGRAM [THINK_MS]
//
// prints "prompt_ms shown_ms peak_kib": from the process start to the first prompt on screen and
// painted; from the second prompt's OK (a Return typed into it) to the 731 x 499 window on
// screen and painted; and the program's peak resident memory (VmHWM) once that window is up.
// Each prompt is answered THINK_MS (500 unless given) after it is painted, as a person types a
// name; the letter is typed and Return pressed at once after that pause.
// "Painted" is the first moment a pixel near the window's top-left corner, which is background in
// every window here, no longer shows the black root behind it (start Xvfb with -br).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

Display *display = nullptr;
pid_t child = 0;

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

[[noreturn]] void die(const char *what)
{
    std::fprintf(stderr, "watch: %s\n", what);
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    std::exit(1);
}

// Waits for the next top-level window to be mapped.
Window nextMapped(double deadline)
{
    while (nowMs() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect)
                return event.xmap.window;
        }
        usleep(100);
    }
    die("no window was mapped in time");
}

XWindowAttributes attributes(Window window)
{
    XWindowAttributes a{};
    XGetWindowAttributes(display, window, &a);
    return a;
}

unsigned long cornerPixel(Window window)
{
    XImage *image = XGetImage(display, window, 2, 2, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return 0;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffff;
    XDestroyImage(image);
    return pixel;
}

void waitPainted(Window window, double deadline)
{
    while (cornerPixel(window) == 0) {
        if (nowMs() > deadline)
            die("a window was never painted");
        usleep(100);
    }
}

void typeKey(KeySym symbol)
{
    const KeyCode code = XKeysymToKeycode(display, symbol);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XSync(display, False);
}

useconds_t thinking = 500'000;

// Focuses the prompt, types a letter, and returns the time just after Return is sent.
double answer(Window prompt, KeySym letter)
{
    XSetInputFocus(display, prompt, RevertToParent, CurrentTime);
    XSync(display, False);
    usleep(thinking);
    typeKey(letter);
    typeKey(XK_Return);
    return nowMs();
}

long peakKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2 && argc != 3)
        die("usage: watch PROGRAM [THINK_MS]");
    if (argc == 3)
        thinking = useconds_t(std::atoi(argv[2])) * 1000;
    display = XOpenDisplay(nullptr);
    if (!display)
        die("cannot open the display");
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = nowMs();
    const pid_t pid = child = fork();
    if (pid == 0) {
        execl(argv[1], argv[1], static_cast<char *>(nullptr));
        _exit(127);
    }
    const double deadline = start + 20'000;

    const Window first = nextMapped(deadline);
    waitPainted(first, deadline);
    const double promptShown = nowMs();
    answer(first, XK_a);

    Window second = nextMapped(deadline);
    while (second == first)
        second = nextMapped(deadline);
    waitPainted(second, deadline);
    const double ok = answer(second, XK_b);

    Window game = nextMapped(deadline);
    while (attributes(game).width != 731 || attributes(game).height != 499)
        game = nextMapped(deadline);
    waitPainted(game, deadline);
    const double gameShown = nowMs();

    usleep(300'000);
    const long peak = peakKiB(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);

    std::printf("%.2f %.2f %ld\n", promptShown - start, gameShown - ok, peak);
    return 0;
}
