// Start-up time: from process start to the start hint painted in the web
// view, for the shipped program and for a bare Qt WebEngine view showing the
// same line, measured side by side in one run.
//
// On an X display both run unchanged and are watched from outside: the
// benchmark reads back the screen where the web view stands until the hint
// shows there, as a user would see it. With no display set it starts its own
// Xvfb when one is installed. Only without any X server does it fall back to
// the offscreen platform, where nothing can be seen from outside: there each
// program reports the painted hint itself (the program through its probe
// build).
//
//   lanye_startup_bench [rounds]      (default 5)
//   QT_QPA_PLATFORM=offscreen lanye_startup_bench   forces the fallback

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "bench/ratios.h"

#if LANYE_STARTUP_X11
// Qt first: Xlib defines macros (Status, None, ...) that Qt's headers use as names.
#include <QImage>

#include "tests/support/ink.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// What this benchmark started and has not stopped yet, ended with it when it
// is interrupted.
volatile sig_atomic_t runningChild = 0;
volatile sig_atomic_t runningXvfb = 0;

void OnInterrupt(int sig) {
  if (runningChild > 0) ::kill(runningChild, SIGTERM);
  if (runningXvfb > 0) ::kill(runningXvfb, SIGTERM);
  ::_exit(128 + sig);
}

double Ms(Clock::time_point since) {
  return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// The environment with `drop` removed and `add` appended.
std::vector<std::string> Environment(const std::vector<std::string>& drop,
                                     const std::vector<std::string>& add) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string s = *e;
    const bool dropped = std::any_of(drop.begin(), drop.end(), [&](const std::string& name) {
      return s.compare(0, name.size() + 1, name + "=") == 0;
    });
    if (!dropped) env.push_back(s);
  }
  env.insert(env.end(), add.begin(), add.end());
  return env;
}

// Starts `program` with `env`, stdout to `out` (or /dev/null when -1),
// stderr to /dev/null; 0 on failure.
pid_t Spawn(const char* program, const std::vector<std::string>& args, std::vector<std::string> env,
            int out) {
  std::vector<char*> envp;
  for (auto& s : env) envp.push_back(s.data());
  envp.push_back(nullptr);
  std::vector<std::string> argStore = args;
  std::vector<char*> argv{const_cast<char*>(program)};
  for (auto& a : argStore) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (out >= 0) {
    posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, program, &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : 0;
}

void Stop(pid_t pid) {
  if (pid <= 0) return;
  if (runningChild == pid) runningChild = 0;
  if (runningXvfb == pid) runningXvfb = 0;
  ::kill(pid, SIGTERM);
  for (int i = 0; i < 200; ++i) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
}

// ---- Offscreen: the program says when it has painted -----------------------

// Milliseconds from spawning `program` to its "painted" line; -1 on failure.
double TimeToPaintedLine(const char* program, bool probe) {
  std::vector<std::string> add{"QT_QPA_PLATFORM=offscreen"};
  if (probe) add.emplace_back("LANYE_PROBE_PAINTED=1");
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return -1;
  const auto start = Clock::now();
  const pid_t pid = Spawn(program, {}, Environment({"QT_QPA_PLATFORM"}, add), out[1]);
  runningChild = pid;
  ::close(out[1]);
  if (pid == 0) {
    ::close(out[0]);
    return -1;
  }
  std::string got;
  char buf[256];
  double ms = -1;
  while (true) {
    const ssize_t n = ::read(out[0], buf, sizeof buf);
    if (n <= 0) break;
    got.append(buf, static_cast<std::size_t>(n));
    if (got.find("painted\n") != std::string::npos) {
      ms = Ms(start);
      break;
    }
  }
  ::close(out[0]);
  ::waitpid(pid, nullptr, 0);
  runningChild = 0;
  return ms;
}

#if LANYE_STARTUP_X11
// ---- X: the benchmark watches the screen ------------------------------------

// Where the web view stands in the program's window: right of the left
// column (219 pixels) and the splitter's bar (4), 850 x 714.
struct Rect {
  int x, y, w, h;
};
constexpr Rect kProgramView{223, 0, 850, 714};
constexpr Rect kBareView{0, 0, 850, 714};

int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// The largest viewable top-level window of process `pid`, or 0.
Window WindowOf(Display* d, pid_t pid, Rect need) {
  static const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", False);
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return 0;
  Window best = 0;
  long bestArea = 0;
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable) continue;
    if (a.width < need.x + need.w || a.height < need.y + need.h) continue;
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                           &data) != Success) {
      continue;
    }
    const bool ours = data && items == 1 && format == 32 &&
                      static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
    if (data) XFree(data);
    if (ours && long(a.width) * a.height > bestArea) {
      best = children[i];
      bestArea = long(a.width) * a.height;
    }
  }
  if (children) XFree(children);
  return best;
}

// Whether the screen shows the hint in `view` of `window`.
bool ShowsHint(Display* d, Window window, Rect view) {
  XImage* img = XGetImage(d, window, view.x, view.y, static_cast<unsigned>(view.w),
                          static_cast<unsigned>(view.h), AllPlanes, ZPixmap);
  if (!img) return false;
  bool shown = false;
  if (img->bits_per_pixel == 32 && img->red_mask == 0xff0000 && img->blue_mask == 0xff) {
    const QImage picture(reinterpret_cast<const uchar*>(img->data), img->width, img->height,
                         img->bytes_per_line, QImage::Format_RGB32);
    shown = lanye::ShowsInk(picture);
  }
  XDestroyImage(img);
  return shown;
}

// Milliseconds from spawning `program` on `display` to the hint on the screen; -1 on failure.
double TimeToHintOnScreen(Display* d, const std::string& display, const char* program, Rect view) {
  const auto start = Clock::now();
  const pid_t pid =
      Spawn(program, {},
            Environment({"QT_QPA_PLATFORM", "DISPLAY"}, {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display}), -1);
  if (pid == 0) return -1;
  runningChild = pid;
  double ms = -1;
  while (Ms(start) < 60000) {
    if (::waitpid(pid, nullptr, WNOHANG) == pid) {  // ended before painting
      runningChild = 0;
      return -1;
    }
    // Looked up every time: the program maps and drops helper windows on its way.
    const Window window = WindowOf(d, pid, view);
    if (window && ShowsHint(d, window, view)) {
      ms = Ms(start);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  Stop(pid);
  return ms;
}

// Starts Xvfb on a free display; its pid, 0 when it did not come up.
pid_t StartXvfb(std::string* display) {
  int fd[2];
  if (::pipe(fd) != 0) return 0;  // the write end must reach Xvfb
  ::fcntl(fd[0], F_SETFD, FD_CLOEXEC);
  const pid_t pid = Spawn(
      "Xvfb",
      {"-displayfd", std::to_string(fd[1]), "-screen", "0", "1600x1000x24", "-nolisten", "tcp", "-noreset"},
      Environment({}, {}), -1);
  runningXvfb = pid;
  ::close(fd[1]);
  std::string got;
  pollfd p{fd[0], POLLIN, 0};
  while (pid && got.find('\n') == std::string::npos && ::poll(&p, 1, 10000) > 0) {
    char buf[32];
    const ssize_t n = ::read(fd[0], buf, sizeof buf);
    if (n <= 0) break;
    got.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd[0]);
  if (!pid || got.find('\n') == std::string::npos) {
    Stop(pid);
    return 0;
  }
  *display = ":" + got.substr(0, got.find('\n'));
  return pid;
}

bool HaveXvfb() {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  std::size_t from = 0;
  while (from <= dirs.size()) {
    const std::size_t to = std::min(dirs.find(':', from), dirs.size());
    const std::string file = dirs.substr(from, to - from) + "/Xvfb";
    if (::access(file.c_str(), X_OK) == 0) return true;
    from = to + 1;
  }
  return false;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);
  std::signal(SIGHUP, OnInterrupt);
  // The programs may write into the working folder; give them an empty one.
  const auto dir = std::filesystem::temp_directory_path() / ("lanye-startup-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);

  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const bool offscreen = platform && std::strcmp(platform, "offscreen") == 0;
  std::function<double(bool)> run;
  std::string where = std::string("offscreen platform, each program reporting its own paint (") +
                      (offscreen ? "QT_QPA_PLATFORM=offscreen" : "no X server") + ")";
#if LANYE_STARTUP_X11
  pid_t xvfb = 0;
  Display* d = nullptr;
  std::string display;
  if (!offscreen) {
    const char* env = std::getenv("DISPLAY");
    if (env && *env) {
      display = env;
      where = "X display " + display + ", watched from outside";
    } else if (HaveXvfb() && (xvfb = StartXvfb(&display)) != 0) {
      where = "Xvfb " + display + " (started here), watched from outside";
    }
    if (!display.empty()) {
      XSetErrorHandler(IgnoreXError);
      // Xvfb may take a moment to accept clients after naming its display.
      for (int i = 0; i < 100 && !(d = XOpenDisplay(display.c_str())); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      if (!d) {
        std::fprintf(stderr, "cannot open X display %s\n", display.c_str());
        Stop(xvfb);
        return 1;
      }
      run = [d, display](bool program) {
        return program ? TimeToHintOnScreen(d, display, LANYE_PROGRAM_PATH, kProgramView)
                       : TimeToHintOnScreen(d, display, LANYE_BARE_PATH, kBareView);
      };
    }
  }
#else
  (void)offscreen;
#endif
  if (!run) {
    run = [](bool program) {
      return program ? TimeToPaintedLine(LANYE_PROBE_PATH, true) : TimeToPaintedLine(LANYE_BARE_PATH, false);
    };
  }
  std::printf("measured on: %s\n", where.c_str());

  int rc = 0;
  std::vector<double> program, bare;
  for (int i = 0; i < rounds && rc == 0; ++i) {
    // Alternate the order so that neither always runs with warm caches first.
    const bool programFirst = i % 2 == 0;
    for (int k = 0; k < 2; ++k) {
      const bool isProgram = (k == 0) == programFirst;
      const double ms = run(isProgram);
      if (ms < 0) {
        std::fprintf(stderr, "%s did not paint the hint\n", isProgram ? "lanye" : "bare view");
        rc = 1;
        break;
      }
      (isProgram ? program : bare).push_back(ms);
    }
    if (rc == 0)
      std::printf("round %d: lanye %7.1f ms   bare view %7.1f ms\n", i + 1, program.back(), bare.back());
  }
#if LANYE_STARTUP_X11
  if (d) XCloseDisplay(d);
  Stop(xvfb);
#endif
  std::filesystem::current_path("/");
  std::filesystem::remove_all(dir);
  if (rc != 0) return rc;
  const double p = lanye::bench::Median(program);
  const double b = lanye::bench::Median(bare);
  std::printf("median:  lanye %7.1f ms   bare view %7.1f ms\n", p, b);
  std::printf("ratio lanye / bare view: %.2f (target at most 1.50: %s)\n", p / b,
              p / b <= 1.5 ? "met" : "missed");
  return 0;
}
