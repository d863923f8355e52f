// What the window's handlers cost as a seller meets them, in-process on the
// offscreen platform: each handler with a large project beside the same
// handler with an empty (or small) one, and the private memory a large
// project takes.
//
// The window is driven with mouse clicks and key events on the controls
// found by name. Events the handler leaves pending (layout, painting) are
// processed inside the timed region; a page load the handler starts is
// waited for outside it, so that the next run starts from a quiet window.
// Every project is built once, through the handlers, in a window of its
// own that stays open: custom HTML pasted into the custom module's memo
// (1,920 bytes, or 8 MiB for the one large item) and 添加 pressed once per
// item; the memo keeps the pasted text, as a seller leaves it.
//
// This machine is shared and its speed drifts over seconds, so the projects
// of one ratio are measured in alternation: each round runs the handler a
// few dozen times in every project's window in turn (the window made active
// first, untimed), and a ratio is the ratio of the medians of all single
// runs. Each run is checked, untimed, so that a click gone astray cannot
// pass for a fast handler.
//
// Memory is the growth of this process's private memory (the renderer is
// another process) from the window showing its start hint to the 1,000
// items added and previewed, per byte of project code. It is measured
// first, before the other windows open.
//
//   lanye_window_bench [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/startup.h"
#include "bench/ratios.h"
#include "composer/unitkerd.h"
#include "platform/dialogs.h"
#include "platform/listbox.h"
#include "platform/radiogroup.h"
#include "platform/tapplication.h"
#include "platform/webbrowser.h"
#include "tests/support/window_driver.h"

namespace {

using namespace lanye::platform;
using Clock = std::chrono::steady_clock;

constexpr int kItems = 1000;
constexpr int kManyItems = 10000;
constexpr int kSmallItems = 10;
// Rounds of each comparison, and single runs per window in a round: some
// 30 ms of handler time, more runs for the cheaper handlers.
constexpr int kRounds = 7;
constexpr int kRuns = 50;
constexpr int kCheapRuns = 400;  // a keystroke: well under 0.1 ms

// Custom HTML of about 1.9 KB, as a seller pastes it.
std::string ItemCode() {
  std::string code;
  for (int i = 0; i < 32; ++i) code += "<div style=\"width:750px\">自定义标题信息 59.00</div>\r\n";
  return code;
}

std::string BigCode() {
  const std::string line = "<div style=\"width:750px\">自定义标题信息 59.00</div>\r\n";
  std::string code;
  code.reserve((8u << 20) + line.size());
  while (code.size() < (8u << 20)) code += line;
  return code;
}

// Private memory of this process (the web view's renderer is another one).
long long PrivateBytes() {
  std::ifstream in("/proc/self/smaps_rollup");
  long long total = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("Private_Clean:", 0) == 0 || line.rfind("Private_Dirty:", 0) == 0)
      total += std::atoll(line.c_str() + line.find(':') + 1);
  }
  return total * 1024;
}

// What the handler left pending: posted events, then what they posted
// (a layout posts a repaint).
void Settle() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "window bench: %s\n", what.c_str());
  std::exit(1);
}

enum class Project { kEmpty, kSmall, kLarge, kMany, kHuge, kPreviewed };

const char* Name(Project p) {
  switch (p) {
    case Project::kEmpty: return "empty";
    case Project::kSmall: return "10 items";
    case Project::kLarge: return "1000 items";
    case Project::kMany: return "10000 items";
    case Project::kHuge: return "8 MB item";
    case Project::kPreviewed: return "1000 items previewed";
  }
  return "";
}

// One composer window holding one project.
class Window : public lanye::test::WindowDriver {
 public:
  explicit Window(Project project) {
    loads_ = std::make_unique<QSignalSpy>(Create().wb1, &QWebEngineView::loadFinished);
    if (!BringUp()) Fail("the window did not come up");
    Settle();
    WaitForLoad();  // the start hint
    Quiet();
    before_ = PrivateBytes();
    switch (project) {
      case Project::kEmpty: break;
      case Project::kSmall: AddCustom(ItemCode(), kSmallItems); break;
      case Project::kLarge: AddCustom(ItemCode(), kItems); break;
      case Project::kMany: AddCustom(ItemCode(), kManyItems); break;
      case Project::kHuge: AddCustom(BigCode(), 1); break;
      case Project::kPreviewed:
        AddCustom(ItemCode(), kItems);
        Click(QStringLiteral("btn5"));
        WaitForLoad();
        break;
    }
    Quiet();
    after_ = PrivateBytes();
    for (const std::string& code : f_->State().lstdaima) codeBytes_ += static_cast<long long>(code.size());
  }

  TFrmkerd* Form() { return f_.get(); }
  long long Growth() const { return after_ - before_; }
  long long CodeBytes() const { return codeBytes_; }

  // The window the seller works in; the others wait behind it.
  void Activate() {
    if (f_->isActiveWindow()) return;
    f_->activateWindow();
    if (!QTest::qWaitForWindowActive(f_.get())) Fail("the window did not become active");
    Settle();
  }

  // Shown in the column: a panel still in the store exists, out of the
  // seller's sight, until its tile is clicked.
  bool IsOpen(int module) {
    QWidget* panel = Named(QStringLiteral("rzpnlcan%1").arg(module));
    return panel->parentWidget() == f_->scrlbx1->Contents() && panel->isVisible();
  }
  void Open(int module) {
    if (!IsOpen(module)) ClickTile(module);
    Settle();
  }

  // Call only after starting a load: waits until one has finished since the
  // last call.
  void WaitForLoad() {
    if (loads_->isEmpty() && !loads_->wait(10000)) Fail("a page did not load");
    QTest::qWait(5);
    loads_->clear();
  }

  // What a handler keeps between its runs in this window.
  std::string typed;
  bool digit = true;

 private:
  // The custom module's code pasted into its memo, then 添加 `count` times.
  void AddCustom(const std::string& code, int count) {
    Open(10);
    QGuiApplication::clipboard()->setText(QString::fromStdString(code));
    auto* memo = Named(QStringLiteral("mmo10"));
    QTest::mouseClick(memo, Qt::LeftButton);
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    for (int i = 0; i < count; ++i) {
      Open(10);
      Click(QStringLiteral("btn23"));
    }
    Settle();
    // The memo keeps the pasted text exactly, line breaks included.
    if (f_->State().lstdaima != std::vector<std::string>(static_cast<std::size_t>(count), code))
      Fail("the project was not built");
  }

  // A moment with the loop running, for deferred deletions and what a load
  // leaves behind, before the memory is read.
  static void Quiet() {
    Settle();
    QTest::qWait(200);
  }

  std::unique_ptr<QSignalSpy> loads_;
  long long before_ = 0;
  long long after_ = 0;
  long long codeBytes_ = 0;
};

// Every project's window, built when first wanted and kept open.
std::map<Project, std::unique_ptr<Window>> windows;

Window& WindowWith(Project project) {
  std::unique_ptr<Window>& w = windows[project];
  if (!w) w = std::make_unique<Window>(project);
  return *w;
}

void Close(Project project) {
  windows.erase(project);
  Settle();
}

// Medians of single runs, by "what/project", for the ratios.
std::map<std::string, double> medians;

std::string Key(const std::string& what, Project p) { return what + "/" + Name(p); }

using lanye::bench::Median;

// ---- Handlers -------------------------------------------------------------------
// The divider line (module 11) stands for a small module: its panel, its
// cancel 取消 (btn26), its style group and its add 添加 (btn25).

// The timed part of one run, in microseconds.
template <class F>
double Timed(F&& part) {
  const auto start = Clock::now();
  part();
  Settle();
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// One handler: made ready in a window at the start of each round, then run
// once at a time; a run returns its timed microseconds, or a negative
// number with `error` set when the click did not do what it should.
struct Handler {
  std::function<void(Window&)> ready;
  std::function<double(Window&, const char*& error)> run;
};

double Checked(double us, bool ok, const char* what, const char*& error) {
  if (ok) return us;
  error = what;
  return -1;
}

// Opening its panel; closed again after each run, untimed.
const Handler kTileClick{[](Window& w) {
                           if (w.IsOpen(11)) w.Click(QStringLiteral("btn26"));
                           Settle();
                         },
                         [](Window& w, const char*& error) {
                           const double us = Timed([&] { w.ClickTile(11); });
                           const bool opened = w.IsOpen(11);
                           w.Click(QStringLiteral("btn26"));
                           Settle();
                           return Checked(us, opened, "the tile opened no panel", error);
                         }};

// Closing its panel; opened again before each run, untimed.
const Handler kCancel{[](Window&) {},
                      [](Window& w, const char*& error) {
                        w.Open(11);
                        const double us = Timed([&] { w.Click(QStringLiteral("btn26")); });
                        return Checked(us, !w.IsOpen(11), "the cancel left the panel open", error);
                      }};

// A choice of the other style each time, so that each click is a real
// choice. The divider line's generator writes its code field and previews
// nothing, so no page load follows.
const Handler kStyleChoice{[](Window& w) { w.Open(11); },
                           [](Window& w, const char*& error) {
                             auto* group = w.Named<TRzRadioGroup>(QStringLiteral("rzrdgrp11"));
                             const int item = group->itemIndex() == 0 ? 1 : 0;
                             const double us = Timed([&] { w.ClickItem(QStringLiteral("rzrdgrp11"), item); });
                             return Checked(us, w.Form()->State().rzrdgrp11 == item,
                                            "the style was not chosen", error);
                           }};

// One key in the picture height, a digit and a backspace in turn.
const Handler kKeystroke{[](Window& w) {
                           w.Open(1);
                           auto* edit = w.Named(QStringLiteral("edt6"));
                           QTest::mouseClick(edit, Qt::LeftButton);
                           QTest::keyClick(edit, Qt::Key_End);
                           Settle();
                           w.typed = w.Form()->State().edt6;
                           w.digit = true;
                         },
                         [](Window& w, const char*& error) {
                           auto* edit = w.Named(QStringLiteral("edt6"));
                           const double us =
                               Timed([&] { QTest::keyClick(edit, w.digit ? Qt::Key_1 : Qt::Key_Backspace); });
                           const bool stored = w.Form()->State().edt6 == (w.digit ? w.typed + "1" : w.typed);
                           w.digit = !w.digit;
                           return Checked(us, stored, "the key did not reach the picture height", error);
                         }};

// 添加 of a divider line; its choice is made beforehand and the item deleted
// again afterwards, both untimed, so the project keeps its size.
const Handler kAdd{[](Window&) {},
                   [](Window& w, const char*& error) {
                     auto* list = w.Named<TListBox>(QStringLiteral("lstlei"));
                     const std::size_t items = w.Form()->State().lstdaima.size();
                     w.Open(11);
                     auto* group = w.Named<TRzRadioGroup>(QStringLiteral("rzrdgrp11"));
                     w.ClickItem(QStringLiteral("rzrdgrp11"), group->itemIndex() == 0 ? 1 : 0);
                     Settle();
                     const double us = Timed([&] { w.Click(QStringLiteral("btn25")); });
                     const bool added = w.Form()->State().lstdaima.size() == items + 1 && !w.IsOpen(11);
                     list->setItemIndex(list->count() - 1);
                     w.Click(QStringLiteral("btndel"));
                     Settle();
                     const bool deleted = w.Form()->State().lstdaima.size() == items;
                     return Checked(us, added && deleted, "the add did not add and close, or stayed", error);
                   }};

// A style choice that previews: after-sale notes (module 8), the other of
// its two styles each time. The handler writes "内容.html" and navigates;
// the load it starts is waited for, untimed, before the next run.
const Handler kPreviewingChoice{
    [](Window& w) { w.Open(8); },
    [](Window& w, const char*& error) {
      auto* group = w.Named<TRzRadioGroup>(QStringLiteral("rzrdgrp08"));
      const int item = group->itemIndex() == 0 ? 1 : 0;
      const double us = Timed([&] { w.ClickItem(QStringLiteral("rzrdgrp08"), item); });
      w.WaitForLoad();
      return Checked(us, w.Form()->State().rzrdgrp08 == item, "the style was not chosen", error);
    }};

// The memory of a process from /proc/<pid>/smaps_rollup: private, and
// resident (shared pages included), in bytes.
struct ProcessMemory {
  long long privateBytes = 0;
  long long residentBytes = 0;
};

ProcessMemory MemoryOf(long long pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
  ProcessMemory m;
  for (std::string line; std::getline(in, line);) {
    const long long kb = std::atoll(line.c_str() + line.find(':') + 1);
    if (line.rfind("Private_Clean:", 0) == 0 || line.rfind("Private_Dirty:", 0) == 0)
      m.privateBytes += kb * 1024;
    if (line.rfind("Rss:", 0) == 0) m.residentBytes = kb * 1024;
  }
  return m;
}

// Beside the growth after 预览: the web view's renderer, which holds the
// page itself, in the same window.
void BM_RendererMemory(benchmark::State& st) {
  Window& w = WindowWith(Project::kPreviewed);
  ProcessMemory m;
  for (auto _ : st) m = MemoryOf(w.Form()->wb1->page()->renderProcessPid());
  if (m.residentBytes == 0) return st.SkipWithError("no renderer process");
  st.counters["private_MiB"] = static_cast<double>(m.privateBytes) / (1 << 20);
  st.counters["rss_MiB"] = static_cast<double>(m.residentBytes) / (1 << 20);
  medians["renderer private MiB"] = st.counters["private_MiB"];
  medians["renderer rss MiB"] = st.counters["rss_MiB"];
  medians["renderer per byte"] = static_cast<double>(m.privateBytes) / static_cast<double>(w.CodeBytes());
}

// The same growth before any 预览: 1,000 items added only.
void BM_MemoryBeforePreview(benchmark::State& st) {
  for (auto _ : st) WindowWith(Project::kLarge);
  const Window& w = WindowWith(Project::kLarge);
  st.counters["growth_MiB"] = static_cast<double>(w.Growth()) / (1 << 20);
  medians["per byte before preview"] = static_cast<double>(w.Growth()) / static_cast<double>(w.CodeBytes());
  st.counters["per_byte"] = medians["per byte before preview"];
}

void PrintPreviewFigures() {
  const std::string empty = Key("previewing style choice", Project::kEmpty);
  lanye::bench::PrintRatioOf(medians, "previewing style choice, 1000 items / empty",
                             Key("previewing style choice", Project::kLarge), empty, 1.5);
  lanye::bench::PrintRatioOf(medians, "previewing style choice, 8 MB item / empty",
                             Key("previewing style choice", Project::kHuge), empty, 1.5);
  if (const auto it = medians.find("per byte before preview"); it != medians.end()) {
    lanye::bench::PrintRatio("private memory growth per byte of code, before 预览", it->second, 16);
  }
  if (const auto it = medians.find("renderer per byte"); it != medians.end()) {
    std::printf(
        "  renderer after 预览 of 1000 items: %.1f MiB private, %.1f MiB resident, %.2f private per byte\n",
        medians["renderer private MiB"], medians["renderer rss MiB"], it->second);
  }
}

// Rounds of `handler`, `runs` single runs in each project's window in turn.
// Google Benchmark's time is a round's; the counters are the medians of the
// single runs, in microseconds.
void BM_Compare(benchmark::State& st, const std::string& what, const Handler& handler,
                std::vector<Project> projects, int runs) {
  for (Project p : projects) WindowWith(p);
  std::map<Project, std::vector<double>> samples;
  for (auto _ : st) {
    const auto start = Clock::now();
    for (Project p : projects) {
      Window& w = WindowWith(p);
      w.Activate();
      handler.ready(w);
      for (int i = 0; i < runs; ++i) {
        const char* error = nullptr;
        const double us = handler.run(w, error);
        if (error) return st.SkipWithError(error);
        samples[p].push_back(us);
      }
    }
    st.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
  for (Project p : projects) {
    const double median = Median(samples[p]);
    medians[Key(what, p)] = median;
    st.counters[std::string(Name(p)) + " us"] = median;
  }
}

// 提取 of the previewed page (its confirmation box answers itself) and, in
// alternation, its floor: the same text, from the same UTF-8 string, put on
// the clipboard with a plain setText.
void BM_Extract(benchmark::State& st) {
  Window& w = WindowWith(Project::kPreviewed);
  const std::string text = w.Form()->State().mmo1;
  std::vector<double> extract;
  std::vector<double> plain;
  DialogHook::Clear();
  for (auto _ : st) {
    const auto start = Clock::now();
    for (int i = 0; i < kRuns; ++i) {
      extract.push_back(Timed([&] { w.Click(QStringLiteral("btntiqu")); }));
      if (DialogHook::ShownSoFar().size() != 1) return st.SkipWithError("no confirmation box");
      DialogHook::Clear();
      if (QGuiApplication::clipboard()->text() != QString::fromStdString(text))
        return st.SkipWithError("the clipboard holds another text");
      QGuiApplication::clipboard()->clear();
      Settle();
      plain.push_back(Timed([&] { QGuiApplication::clipboard()->setText(QString::fromStdString(text)); }));
      QGuiApplication::clipboard()->clear();
      Settle();
    }
    st.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
  medians["extract"] = Median(extract);
  medians["plain setText"] = Median(plain);
  st.counters["extract us"] = medians["extract"];
  st.counters["plain setText us"] = medians["plain setText"];
  st.counters["bytes"] = static_cast<double>(text.size());
}

// Growth of private memory over adding 1,000 items and previewing them, per
// byte of project code. Runs first, before any other window.
void BM_Memory(benchmark::State& st) {
  for (auto _ : st) WindowWith(Project::kPreviewed);
  const Window& w = WindowWith(Project::kPreviewed);
  st.counters["growth_MiB"] = static_cast<double>(w.Growth()) / (1 << 20);
  st.counters["code_MiB"] = static_cast<double>(w.CodeBytes()) / (1 << 20);
  medians["per byte"] = static_cast<double>(w.Growth()) / static_cast<double>(w.CodeBytes());
  st.counters["per_byte"] = medians["per byte"];
}

// Prints the ratios with their limits after the run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void Finalize() override {
    ConsoleReporter::Finalize();
    lanye::bench::PrintRatiosTitle();
    for (const char* h : {"tile click", "cancel", "style choice", "keystroke edt6"}) {
      for (Project p : {Project::kLarge, Project::kHuge}) {
        Print(std::string(h) + ", " + Name(p) + " / empty", Key(h, p), Key(h, Project::kEmpty), 1.5);
      }
    }
    Print("add, 1000 items / 10 items", Key("add", Project::kLarge), Key("add", Project::kSmall), 1.5);
    // The list view lays out every row once after an add: reported, no limit.
    if (const auto r =
            lanye::bench::RatioOf(medians, Key("add", Project::kMany), Key("add", Project::kSmall))) {
      std::printf("  %-58s %8.2f  [reported]\n", "add, 10000 items / 10 items", *r);
    }
    Print("extract of a 1000-item page / plain clipboard setText", "extract", "plain setText", 3);
    if (const auto it = medians.find("per byte"); it != medians.end()) {
      lanye::bench::PrintRatio("private memory growth per byte of project code", it->second, 16);
    }
    PrintPreviewFigures();
  }

 private:
  static void Print(const std::string& what, const std::string& a, const std::string& b, double limit) {
    lanye::bench::PrintRatioOf(medians, what, a, b, limit);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  TApplication application(argc, argv);
  application.Initialize();
  lanye::CreateSkin(application.Qt());
  DialogHook::SetAutoAnswer(true);

  // The previews write their two files into the working folder.
  QTemporaryDir dir;
  const QString old = QDir::currentPath();
  QDir::setCurrent(dir.path());

  using benchmark::RegisterBenchmark;
  const auto rounds = [](benchmark::internal::Benchmark* b) {
    b->Iterations(kRounds)->UseManualTime()->Unit(benchmark::kMillisecond);
  };
  // Memory first, before a closed window leaves memory that the next one
  // takes again: 1,000 items added, then added and previewed (that window
  // closes before the others open).
  RegisterBenchmark("memory/1000 items, before 预览", BM_MemoryBeforePreview)
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
  RegisterBenchmark("memory/1000 items previewed", BM_Memory)->Iterations(1)->Unit(benchmark::kMillisecond);
  RegisterBenchmark("memory/renderer, 1000 items previewed", BM_RendererMemory)->Iterations(1);
  rounds(RegisterBenchmark("extract, plain setText/1000 items previewed", BM_Extract));
  RegisterBenchmark("close the previewed window", [](benchmark::State& st) {
    for (auto _ : st) Close(Project::kPreviewed);
  })->Iterations(1);
  const std::vector<Project> sizes{Project::kEmpty, Project::kLarge, Project::kHuge};
  const auto compare = [&](const std::string& what, const Handler& handler, std::vector<Project> projects,
                           int runs) {
    rounds(RegisterBenchmark(what.c_str(), BM_Compare, what, handler, projects, runs));
  };
  compare("tile click", kTileClick, sizes, kRuns);
  compare("cancel", kCancel, sizes, kRuns);
  compare("style choice", kStyleChoice, sizes, 2 * kRuns);
  compare("previewing style choice", kPreviewingChoice, sizes, kRuns / 5);
  compare("keystroke edt6", kKeystroke, sizes, kCheapRuns);
  compare("add", kAdd, {Project::kSmall, Project::kLarge, Project::kMany}, kRuns);

  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  windows.clear();
  QDir::setCurrent(old);
  return 0;
}
