// Start-up time: from process start to the start hint painted in the web
// view, for the program (its probe build) and for a bare Qt WebEngine view
// showing the same line, measured side by side in one run.
//
//   lanye_startup_bench [rounds]      (default 5; offscreen unless
//                                      QT_QPA_PLATFORM is set)

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds from spawning `program` to its "painted" line; -1 on failure.
double TimeToPainted(const char* program, bool probe) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  if (!std::getenv("QT_QPA_PLATFORM")) env.emplace_back("QT_QPA_PLATFORM=offscreen");
  if (probe) env.emplace_back("LANYE_PROBE_PAINTED=1");
  std::vector<char*> envp;
  for (auto& s : env) envp.push_back(s.data());
  envp.push_back(nullptr);

  int out[2];
  if (::pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(program), nullptr};

  const auto start = Clock::now();
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (rc != 0) {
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
      ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      break;
    }
  }
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return ms;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  std::vector<double> program, bare;
  for (int i = 0; i < rounds; ++i) {
    // Alternate the order so that neither always runs with warm caches first.
    const bool programFirst = i % 2 == 0;
    for (int k = 0; k < 2; ++k) {
      const bool isProgram = (k == 0) == programFirst;
      const double ms = isProgram ? TimeToPainted(LANYE_PROBE_PATH, true)
                                  : TimeToPainted(LANYE_BARE_PATH, false);
      if (ms < 0) {
        std::fprintf(stderr, "%s did not paint the hint\n", isProgram ? "lanye" : "bare view");
        return 1;
      }
      (isProgram ? program : bare).push_back(ms);
    }
    std::printf("round %d: lanye %7.1f ms   bare view %7.1f ms\n", i + 1, program.back(), bare.back());
  }
  const double p = Median(program);
  const double b = Median(bare);
  std::printf("median:  lanye %7.1f ms   bare view %7.1f ms\n", p, b);
  std::printf("ratio lanye / bare view: %.2f (target at most 1.50: %s)\n", p / b,
              p / b <= 1.5 ? "met" : "missed");
  return 0;
}
