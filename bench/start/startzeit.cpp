// What a player waits for at start-up: a fresh process, from exec until its
// first window is mapped and painted on a real X server. Two programs are
// started in turn (A, B, A, B, ...) so both see the same machine load; the
// result is each program's median, the ratio A/B and each one's peak memory.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" start_bench [runs] A [args] -- B [args]
//
// "Painted" means the window's middle line no longer shows one colour only:
// a window that is merely mapped shows its empty background.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Uhr = std::chrono::steady_clock;

struct Messung {
    double bisGemalt_ms = 0; // exec to first painted frame
    long spitzeKB = 0;       // peak resident memory of the run
};

bool ZeigtBild(Display* d, Window w) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable)
        return false;
    XImage* bild = XGetImage(d, w, 0, a.height / 2, unsigned(a.width), 1, AllPlanes, ZPixmap);
    if (!bild)
        return false;
    std::set<unsigned long> farben;
    for (int x = 0; x < a.width && farben.size() < 3; ++x)
        farben.insert(XGetPixel(bild, x, 0));
    XDestroyImage(bild);
    return farben.size() >= 3;
}

int IgnoriereFehler(Display*, XErrorEvent*) {
    return 0; // a window can vanish between the event and the look at it
}

Messung Starte(Display* d, const std::vector<char*>& befehl) {
    XSync(d, True);
    const auto anfang = Uhr::now();
    const pid_t kind = fork();
    if (kind == 0) {
        unsetenv("QT_QPA_PLATFORM"); // the real X server, not the test platform
        execvp(befehl[0], befehl.data());
        std::perror(befehl[0]);
        _exit(127);
    }
    Messung m;
    std::vector<Window> kandidaten;
    bool fertig = false;
    const auto grenze = anfang + std::chrono::seconds(20);
    while (!fertig && Uhr::now() < grenze) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == MapNotify)
                kandidaten.push_back(e.xmap.window);
        }
        for (Window w : kandidaten) {
            XWindowAttributes a;
            if (XGetWindowAttributes(d, w, &a) && a.width >= 200 && a.height >= 200 &&
                ZeigtBild(d, w)) {
                m.bisGemalt_ms =
                    std::chrono::duration<double, std::milli>(Uhr::now() - anfang).count();
                fertig = true;
                break;
            }
        }
        if (!fertig)
            std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    if (!fertig)
        std::fprintf(stderr, "%s: kein gemaltes Fenster nach 20 s\n", befehl[0]);
    // Let the start-up finish (a first dialog, say) before taking the memory.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    kill(kind, SIGKILL);
    int status = 0;
    rusage nutzung{};
    wait4(kind, &status, 0, &nutzung);
    m.spitzeKB = nutzung.ru_maxrss;
    return m;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    int arg = 1;
    int runden = 15;
    if (arg < argc && std::isdigit(static_cast<unsigned char>(argv[arg][0])))
        runden = std::atoi(argv[arg++]);
    std::vector<char*> a, b;
    for (; arg < argc && std::strcmp(argv[arg], "--") != 0; ++arg)
        a.push_back(argv[arg]);
    for (++arg; arg < argc; ++arg)
        b.push_back(argv[arg]);
    if (a.empty() || b.empty() || runden < 1) {
        std::fprintf(stderr, "Aufruf: start_bench [Runden] A [Argumente] -- B [Argumente]\n");
        return 2;
    }
    a.push_back(nullptr);
    b.push_back(nullptr);

    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "kein X-Server (DISPLAY)\n");
        return 2;
    }
    XSetErrorHandler(IgnoriereFehler);
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);

    std::vector<double> zeitA, zeitB;
    long spitzeA = 0, spitzeB = 0;
    for (int i = 0; i < runden; ++i) {
        const Messung ma = Starte(d, a);
        const Messung mb = Starte(d, b);
        zeitA.push_back(ma.bisGemalt_ms);
        zeitB.push_back(mb.bisGemalt_ms);
        spitzeA = std::max(spitzeA, ma.spitzeKB);
        spitzeB = std::max(spitzeB, mb.spitzeKB);
    }
    const double medA = Median(zeitA), medB = Median(zeitB);
    std::printf("%-28s Median bis zum ersten Bild %7.1f ms, Spitzenspeicher %6.1f MB\n", a[0], medA,
                double(spitzeA) / 1024);
    std::printf("%-28s Median bis zum ersten Bild %7.1f ms, Spitzenspeicher %6.1f MB\n", b[0], medB,
                double(spitzeB) / 1024);
    std::printf("Verhältnis A/B: %.2f (%d Runden im Wechsel)\n", medA / medB, runden);
    XCloseDisplay(d);
    return 0;
}
