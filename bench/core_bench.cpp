// Speed of the core, each measured beside a plain baseline in the same run.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "composer_state.h"
#include "dispatch.h"
#include "gbk_text.h"
#include "output_files.h"
#include "previews.h"
#include "project_list.h"
#include "window_services.h"

namespace {

using namespace lanye;

struct NullWindow : WindowServices {
  void Navigate(const std::string&) override {}
  void DocumentWriteln(const std::string&) override {}
  void CopyToClipboard(const std::string&) override {}
  void ShowMessage(const std::string&, const std::string&) override {}
};

void BM_RelatedSales(benchmark::State& st) {
  ComposerState s;
  s.rzrdgrp01 = static_cast<int>(st.range(0));
  for (auto _ : st) {
    RunGenerator(s, 1);
    benchmark::DoNotOptimize(s.edt01.data());
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * s.edt01.size()));
}
BENCHMARK(BM_RelatedSales)->DenseRange(0, 3);

void BM_CopyOfRelatedSalesOutput(benchmark::State& st) {
  ComposerState s;
  s.rzrdgrp01 = static_cast<int>(st.range(0));
  RunGenerator(s, 1);
  const std::string src = s.edt01;
  for (auto _ : st) {
    std::string copy = src;
    benchmark::DoNotOptimize(copy.data());
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * src.size()));
}
BENCHMARK(BM_CopyOfRelatedSalesOutput)->DenseRange(0, 3);

std::vector<std::string> PageItems() {
  std::string item;
  while (item.size() < 3000) item += "<div style=\"width:750px\">自定义标题信息 59.00</div>\r\n";
  return std::vector<std::string>(1000, item);
}

void BM_PreviewPage1000Items(benchmark::State& st) {
  ComposerState s;
  s.lstdaima = PageItems();
  s.lstlei.assign(s.lstdaima.size(), "  x");
  NullWindow w;
  for (auto _ : st) PreviewPage(s, w);
}
BENCHMARK(BM_PreviewPage1000Items)->Unit(benchmark::kMillisecond);

// The floor of a page preview: the page's GBK bytes written, read back and
// written again, one system call each on a buffer that is already there.
void WriteAll(const char* name, const std::string& bytes) {
  const int fd = ::open(name, O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
  ::close(fd);
}

void BM_FloorWriteReadWrite(benchmark::State& st) {
  const std::string bytes = Utf8ToGbk(JoinEntries(PageItems()));
  std::string back(bytes.size(), '\0');
  for (auto _ : st) {
    WriteAll("floor.txt", bytes);
    const int fd = ::open("floor.txt", O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::read(fd, back.data(), back.size()) != static_cast<ssize_t>(back.size())) std::abort();
    ::close(fd);
    WriteAll("floor.html", back);
    benchmark::DoNotOptimize(back.data());
  }
}
BENCHMARK(BM_FloorWriteReadWrite)->Unit(benchmark::kMillisecond);

void BM_Adds(benchmark::State& st) {
  const auto n = static_cast<int>(st.range(0));
  for (auto _ : st) {
    ComposerState s;
    s.edt11 = "<table width=\"100%\" height=\"10\"><tr><td></td></tr></table>";
    for (int i = 0; i < n; ++i) {
      s.rzrdgrp11 = 0;
      AddModule(s, 11);
    }
    benchmark::DoNotOptimize(s.lstdaima.data());
  }
}
BENCHMARK(BM_Adds)->Arg(1000)->Arg(100000)->MinTime(0.5)->Unit(benchmark::kMillisecond);

// Move, delete and clear on a long list: each is one pass at most.
void BM_MoveDeleteClear(benchmark::State& st) {
  const auto n = static_cast<int>(st.range(0));
  ComposerState proto;
  proto.lstlei.assign(static_cast<std::size_t>(n), "  10px-分割线");
  proto.lstdaima.assign(static_cast<std::size_t>(n), "<table></table>");
  for (auto _ : st) {
    st.PauseTiming();
    ComposerState s = proto;
    st.ResumeTiming();
    MoveItemUp(s, n - 1);
    MoveItemDown(s, 0);
    DeleteItem(s, n / 2);
    ClearProject(s);
  }
}
BENCHMARK(BM_MoveDeleteClear)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Prints each measurement beside its baseline as a ratio after the run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration && !r.error_occurred)
        times_[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nRatios (limit in brackets):\n");
    for (int style = 0; style < 4; ++style) {
      const std::string n = std::to_string(style);
      Print("related sales style " + n + " / plain copy of its output", "BM_RelatedSales/" + n,
            "BM_CopyOfRelatedSalesOutput/" + n, 20);
    }
    Print("PreviewPage of 1000 x 3 KB / raw write, read, write", "BM_PreviewPage1000Items",
          "BM_FloorWriteReadWrite", 3);
    // "About 100 times": linear growth, give or take the caches.
    Print("100,000 adds / 1,000 adds", "BM_Adds/100000/min_time:0.500", "BM_Adds/1000/min_time:0.500", 130);
    Print("move, delete, clear on 100,000 items / on 1,000", "BM_MoveDeleteClear/100000",
          "BM_MoveDeleteClear/1000", 200);
  }

 private:
  void Print(const std::string& what, const std::string& a, const std::string& b, double limit) {
    auto ia = times_.find(a);
    auto ib = times_.find(b);
    if (ia == times_.end() || ib == times_.end() || ib->second <= 0) return;
    const double ratio = ia->second / ib->second;
    std::printf("  %-58s %8.2f  [%g] %s\n", what.c_str(), ratio, limit, ratio <= limit ? "ok" : "OVER");
  }
  std::map<std::string, double> times_;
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
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::filesystem::current_path("/");
  std::filesystem::remove_all(dir);
  return 0;
}
