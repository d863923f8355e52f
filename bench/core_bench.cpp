// Speed of the core, each measured beside a plain baseline in the same run.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "composer_state.h"
#include "generators.h"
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
    GenerateRelatedSales(s);
    benchmark::DoNotOptimize(s.edt01.data());
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * s.edt01.size()));
}
BENCHMARK(BM_RelatedSales)->DenseRange(0, 3);

void BM_CopyOfRelatedSalesOutput(benchmark::State& st) {
  ComposerState s;
  s.rzrdgrp01 = static_cast<int>(st.range(0));
  GenerateRelatedSales(s);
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

void BM_PlainWriteReadBack(benchmark::State& st) {
  // The same bytes written, read back and written again with plain streams.
  const std::string bytes = JoinEntries(PageItems());
  for (auto _ : st) {
    { std::ofstream("plain.txt", std::ios::binary | std::ios::trunc) << bytes; }
    std::ifstream in("plain.txt", std::ios::binary);
    std::string back{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    { std::ofstream("plain.html", std::ios::binary | std::ios::trunc) << back; }
    benchmark::DoNotOptimize(back.data());
  }
}
BENCHMARK(BM_PlainWriteReadBack)->Unit(benchmark::kMillisecond);

void BM_ListOperations(benchmark::State& st) {
  const auto n = static_cast<int>(st.range(0));
  for (auto _ : st) {
    ComposerState s;
    s.edt11 = "<table width=\"100%\" height=\"10\"><tr><td></td></tr></table>";
    for (int i = 0; i < n; ++i) {
      s.rzrdgrp11 = 0;
      AddModule(s, 11);
    }
    MoveItemUp(s, n - 1);
    MoveItemDown(s, 0);
    DeleteItem(s, n / 2);
    ClearProject(s);
  }
  st.SetComplexityN(n);
}
BENCHMARK(BM_ListOperations)->Arg(1000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Work in a private folder: the previews write their files there.
  auto dir = std::filesystem::temp_directory_path() / ("lanye-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::current_path("/");
  std::filesystem::remove_all(dir);
  return 0;
}
