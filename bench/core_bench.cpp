// Speed of the core, each measured beside a plain baseline in the same run.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/ratios.h"
#include "generator/composer_state.h"
#include "generator/dispatch.h"
#include "generator/gbk_text.h"
#include "generator/output_files.h"
#include "generator/previews.h"
#include "generator/project_list.h"
#include "generator/window_services.h"

namespace {

using namespace lanye;

struct NullWindow : WindowServices {
  void Navigate(const std::string&) override {}
  void DocumentWriteln(const std::string&) override {}
  void CopyToClipboard(const std::string&) override {}
  void ShowMessage(const std::string&, const std::string&) override {}
};

using Clock = std::chrono::steady_clock;

// This machine is shared and its speed drifts over seconds, so each ratio
// measures its two sides in alternation, one sample of each per round, and
// divides the medians of the samples.
struct Side {
  int batch;                    // calls per sample, for calls too short to time alone
  std::function<void()> ready;  // untimed, before each sample
  std::function<void()> call;
};

double SampleSeconds(const Side& side) {
  if (side.ready) side.ready();
  const auto start = Clock::now();
  for (int i = 0; i < side.batch; ++i) side.call();
  return std::chrono::duration<double>(Clock::now() - start).count() / side.batch;
}

struct Ratio {
  std::string what;
  double value;
  double limit;
};
std::vector<Ratio> ratios;

// Google Benchmark's time is a round's; the counters are the two medians.
void BM_Compare(benchmark::State& st, const std::string& what, double limit, const Side& a, const Side& b) {
  std::vector<double> as;
  std::vector<double> bs;
  for (auto _ : st) {
    const auto start = Clock::now();
    as.push_back(SampleSeconds(a));
    bs.push_back(SampleSeconds(b));
    st.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
  const double ma = bench::Median(as);
  const double mb = bench::Median(bs);
  st.counters["a_us"] = ma * 1e6;
  st.counters["b_us"] = mb * 1e6;
  st.counters["ratio"] = ma / mb;
  // The last call is the measured one; Google Benchmark may call a benchmark
  // more than once.
  std::erase_if(ratios, [&](const Ratio& r) { return r.what == what; });
  ratios.push_back({what, ma / mb, limit});
}

void Compare(const std::string& what, double limit, int rounds, Side a, Side b) {
  benchmark::RegisterBenchmark(what.c_str(), BM_Compare, what, limit, a, b)
      ->Iterations(rounds)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

std::vector<std::string> PageItems() {
  std::string item;
  while (item.size() < 3000) item += "<div style=\"width:750px\">自定义标题信息 59.00</div>\r\n";
  return std::vector<std::string>(1000, item);
}

// The floor of a page preview: the page's GBK bytes written, read back and
// written again, one system call each on a buffer that is already there.
void WriteAll(const char* name, const std::string& bytes) {
  const int fd = ::open(name, O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
  ::close(fd);
}

void FloorWriteReadWrite(const std::string& bytes, std::string& back) {
  WriteAll("floor.txt", bytes);
  const int fd = ::open("floor.txt", O_RDONLY | O_CLOEXEC);
  if (fd < 0 || ::read(fd, back.data(), back.size()) != static_cast<ssize_t>(back.size())) std::abort();
  ::close(fd);
  WriteAll("floor.html", back);
  benchmark::DoNotOptimize(back.data());
}

void Adds(int n) {
  ComposerState s;
  s.edt11 = "<table width=\"100%\" height=\"10\"><tr><td></td></tr></table>";
  for (int i = 0; i < n; ++i) {
    s.rzrdgrp11 = 0;
    AddModule(s, 11);
  }
  benchmark::DoNotOptimize(s.lstdaima.data());
}

// Move, delete and clear on a list of `n` items: each is one pass at most.
// The lists are copied before each sample, untimed.
Side MoveDeleteClear(int n, int batch) {
  struct Lists {
    ComposerState proto;
    std::vector<ComposerState> copies;
    std::size_t next = 0;
  };
  auto lists = std::make_shared<Lists>();
  lists->proto.lstlei.assign(static_cast<std::size_t>(n), "  10px-分割线");
  lists->proto.lstdaima.assign(static_cast<std::size_t>(n), "<table></table>");
  return {batch,
          [lists, batch] {
            lists->copies.assign(static_cast<std::size_t>(batch), lists->proto);
            lists->next = 0;
          },
          [lists, n] {
            ComposerState& s = lists->copies[lists->next++];
            MoveItemUp(s, n - 1);
            MoveItemDown(s, 0);
            DeleteItem(s, n / 2);
            ClearProject(s);
          }};
}

void RegisterComparisons() {
  for (int style = 0; style < 4; ++style) {
    auto s = std::make_shared<ComposerState>();
    s->rzrdgrp01 = style;
    Generate(*s, StyledModule(1));
    auto output = std::make_shared<const std::string>(s->edt01);
    Compare("related sales style " + std::to_string(style) + " / plain copy of its output", 20, 301,
            {200, nullptr,
             [s] {
               Generate(*s, StyledModule(1));
               benchmark::DoNotOptimize(s->edt01.data());
             }},
            {200, nullptr, [output] {
               std::string copy = *output;
               benchmark::DoNotOptimize(copy.data());
             }});
  }

  auto page = std::make_shared<ComposerState>();
  page->lstdaima = PageItems();
  page->lstlei.assign(page->lstdaima.size(), "  x");
  auto bytes = std::make_shared<const std::string>(Utf8ToGbk(JoinEntries(PageItems())));
  auto back = std::make_shared<std::string>(bytes->size(), '\0');
  Compare("PreviewPage of 1000 x 3 KB / raw write, read, write", 3, 31,
          {1, nullptr,
           [page] {
             NullWindow w;
             PreviewPage(*page, w);
           }},
          {1, nullptr, [bytes, back] { FloorWriteReadWrite(*bytes, *back); }});

  // "About 100 times": linear growth, give or take the caches.
  Compare("100,000 adds / 1,000 adds", 130, 31, {1, nullptr, [] { Adds(100000); }},
          {20, nullptr, [] { Adds(1000); }});
  Compare("move, delete, clear on 100,000 items / on 1,000", 200, 31, MoveDeleteClear(100000, 1),
          MoveDeleteClear(1000, 50));
}

// Prints the ratios with their limits after the run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void Finalize() override {
    ConsoleReporter::Finalize();
    bench::PrintRatiosTitle();
    for (const Ratio& r : ratios) bench::PrintRatio(r.what, r.value, r.limit);
  }
};

}  // namespace

int main(int argc, char** argv) {
  // Keep freed memory in the process: otherwise every iteration of the long
  // lists pays for the system handing pages back and faulting them in again,
  // which this sandbox makes costly and which says nothing about the lists.
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
  mallopt(M_MMAP_THRESHOLD, 256 << 20);
  // Work in a private folder: the previews write their files there.
  auto dir = std::filesystem::temp_directory_path() / ("lanye-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);
  benchmark::Initialize(&argc, argv);
  RegisterComparisons();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::filesystem::current_path("/");
  std::filesystem::remove_all(dir);
  return 0;
}
