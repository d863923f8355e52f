// What the window's handlers cost as a seller meets them, in-process on the
// offscreen platform: each handler with a large project beside the same
// handler with an empty (or small) one, and the private memory a large
// project takes.
//
// The window is driven with mouse clicks and key events on the controls
// found by name. Events the handler leaves pending (layout, painting) are
// processed inside the timed region; a page load the handler starts is
// waited for outside it, so that the next iteration starts from a quiet
// window. Every project is built once, through the handlers, and kept for
// the benchmarks that use it: custom HTML pasted into the custom module's
// memo (1,920 bytes, or 8 MiB for the one large item) and 添加 pressed once
// per item; the memo keeps the pasted text, as a seller leaves it.
//
// Memory is the growth of this process's private memory (the renderer is
// another process) from the window showing its start hint to the 1,000
// items added and previewed, per byte of project code.
//
//   lanye_window_bench [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dialogs.h"
#include "listbox.h"
#include "radiogroup.h"
#include "startup.h"
#include "tapplication.h"
#include "unitkerd.h"

namespace {

using namespace lanye::platform;

constexpr int kItems = 1000;
constexpr int kSmallItems = 10;
// Each timed benchmark runs kRepetitions times kIterations; the ratios use
// the median of the repetitions, so that a stall of the shared machine in
// one of them does not decide a ratio.
constexpr int kIterations = 50;
constexpr int kRepetitions = 5;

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

enum class Project { kEmpty, kSmall, kLarge, kHuge, kPreviewed };

const char* Name(Project p) {
  switch (p) {
    case Project::kEmpty: return "empty";
    case Project::kSmall: return "10 items";
    case Project::kLarge: return "1000 items";
    case Project::kHuge: return "8 MB item";
    case Project::kPreviewed: return "1000 items previewed";
  }
  return "";
}

// One composer window holding one project.
class Window {
 public:
  explicit Window(Project project) : f_(std::make_unique<TFrmkerd>()) {
    loads_ = std::make_unique<QSignalSpy>(f_->wb1, &QWebEngineView::loadFinished);
    f_->DoCreate();
    f_->show();
    if (!QTest::qWaitForWindowExposed(f_.get())) Fail("the window was not exposed");
    f_->activateWindow();
    if (!QTest::qWaitForWindowActive(f_.get())) Fail("the window did not become active");
    WaitForLoad();  // the start hint
    Quiet();
    before_ = PrivateBytes();
    switch (project) {
      case Project::kEmpty: break;
      case Project::kSmall: AddCustom(ItemCode(), kSmallItems); break;
      case Project::kLarge: AddCustom(ItemCode(), kItems); break;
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

  template <class T = QWidget>
  T* Find(const QString& name) {
    T* w = f_->findChild<T*>(name);
    if (!w) Fail(("no control " + name).toStdString());
    return w;
  }
  void Click(const QString& name) { QTest::mouseClick(Find(name), Qt::LeftButton); }
  void ClickItem(const QString& group, int item) {
    QTest::mouseClick(Find<TRzRadioGroup>(group)->Button(item), Qt::LeftButton);
  }
  bool IsOpen(int module) { return Find(QStringLiteral("rzpnlcan%1").arg(module))->isVisible(); }
  void Open(int module) {
    if (!IsOpen(module)) Click(QStringLiteral("rzpnllei%1").arg(module));
    Settle();
  }

  // Call only after starting a load: waits until one has finished since the
  // last call.
  void WaitForLoad() {
    if (loads_->isEmpty() && !loads_->wait(10000)) Fail("a page did not load");
    QTest::qWait(5);
    loads_->clear();
  }

 private:
  // The custom module's code pasted into its memo, then 添加 `count` times.
  void AddCustom(const std::string& code, int count) {
    Open(10);
    QGuiApplication::clipboard()->setText(QString::fromStdString(code));
    auto* memo = Find(QStringLiteral("mmo10"));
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

  [[noreturn]] static void Fail(const std::string& what) {
    std::fprintf(stderr, "window bench: %s\n", what.c_str());
    std::exit(1);
  }

  std::unique_ptr<TFrmkerd> f_;
  std::unique_ptr<QSignalSpy> loads_;
  long long before_ = 0;
  long long after_ = 0;
  long long codeBytes_ = 0;
};

// The one window alive, built again only when a benchmark wants another project.
std::unique_ptr<Window> window;
Project built = Project::kEmpty;

Window& WindowWith(Project project) {
  if (!window || built != project) {
    window.reset();
    Settle();
    window = std::make_unique<Window>(project);
    built = project;
  }
  return *window;
}

// ---- Handlers -------------------------------------------------------------------
// The divider line (module 11) stands for a small module: its panel, its
// cancel 取消 (btn26), its style group and its add 添加 (btn25). Each
// benchmark checks, untimed, that its click did what it should, so that a
// click gone astray cannot pass for a fast handler.

bool Expect(benchmark::State& st, bool ok, const char* what) {
  if (!ok) st.SkipWithError(what);
  return ok;
}

// Opening its panel; closed again between iterations, untimed.
void BM_TileClick(benchmark::State& st, Project project) {
  Window& w = WindowWith(project);
  if (w.IsOpen(11)) w.Click(QStringLiteral("btn26"));
  Settle();
  for (auto _ : st) {
    w.Click(QStringLiteral("rzpnllei11"));
    Settle();
    st.PauseTiming();
    if (!Expect(st, w.IsOpen(11), "the tile opened no panel")) break;
    w.Click(QStringLiteral("btn26"));
    Settle();
    st.ResumeTiming();
  }
}

// Closing its panel; opened again between iterations, untimed.
void BM_Cancel(benchmark::State& st, Project project) {
  Window& w = WindowWith(project);
  for (auto _ : st) {
    st.PauseTiming();
    w.Open(11);
    st.ResumeTiming();
    w.Click(QStringLiteral("btn26"));
    Settle();
    if (!Expect(st, !w.IsOpen(11), "the cancel left the panel open")) break;
  }
}

// A choice of the other style each time, so that each click is a real
// choice. The divider line's generator writes its code field and previews
// nothing, so no page load follows.
void BM_StyleChoice(benchmark::State& st, Project project) {
  Window& w = WindowWith(project);
  w.Open(11);
  auto* group = w.Find<TRzRadioGroup>(QStringLiteral("rzrdgrp11"));
  for (auto _ : st) {
    const int item = group->itemIndex() == 0 ? 1 : 0;
    w.ClickItem(QStringLiteral("rzrdgrp11"), item);
    Settle();
    if (!Expect(st, w.Form()->State().rzrdgrp11 == item, "the style was not chosen")) break;
  }
}

// One key in the picture height, a digit and a backspace in turn.
void BM_Keystroke(benchmark::State& st, Project project) {
  Window& w = WindowWith(project);
  w.Open(1);
  auto* edit = w.Find(QStringLiteral("edt6"));
  QTest::mouseClick(edit, Qt::LeftButton);
  QTest::keyClick(edit, Qt::Key_End);
  Settle();
  const std::string typed = w.Form()->State().edt6;
  bool digit = true;
  for (auto _ : st) {
    QTest::keyClick(edit, digit ? Qt::Key_1 : Qt::Key_Backspace);
    Settle();
    const bool stored = w.Form()->State().edt6 == (digit ? typed + "1" : typed);
    if (!Expect(st, stored, "the key did not reach the picture height")) break;
    digit = !digit;
  }
}

// 添加 of a divider line; its choice is made beforehand and the item deleted
// again afterwards, both untimed, so the project keeps its size.
void BM_Add(benchmark::State& st, Project project) {
  Window& w = WindowWith(project);
  auto* list = w.Find<TListBox>(QStringLiteral("lstlei"));
  const std::size_t items = w.Form()->State().lstdaima.size();
  for (auto _ : st) {
    st.PauseTiming();
    w.Open(11);
    auto* group = w.Find<TRzRadioGroup>(QStringLiteral("rzrdgrp11"));
    w.ClickItem(QStringLiteral("rzrdgrp11"), group->itemIndex() == 0 ? 1 : 0);
    Settle();
    st.ResumeTiming();
    w.Click(QStringLiteral("btn25"));
    Settle();
    st.PauseTiming();
    if (!Expect(st, w.Form()->State().lstdaima.size() == items + 1, "nothing was added")) break;
    list->setItemIndex(list->count() - 1);
    w.Click(QStringLiteral("btndel"));
    Settle();
    if (!Expect(st, w.Form()->State().lstdaima.size() == items, "the added item stayed")) break;
    st.ResumeTiming();
  }
}

// 提取 of the previewed page; its confirmation box answers itself.
void BM_Extract(benchmark::State& st) {
  Window& w = WindowWith(Project::kPreviewed);
  for (auto _ : st) {
    w.Click(QStringLiteral("btntiqu"));
    Settle();
    st.PauseTiming();
    if (!Expect(st, DialogHook::ShownSoFar().size() == 1, "no confirmation box")) break;
    DialogHook::Clear();
    st.ResumeTiming();
  }
  const QString copied = QGuiApplication::clipboard()->text();
  Expect(st, copied == QString::fromStdString(w.Form()->State().mmo1), "the clipboard holds another text");
  st.counters["bytes"] = static_cast<double>(w.Form()->State().mmo1.size());
}

// The floor of 提取: the same text, from the same UTF-8 string, onto the
// clipboard.
void BM_PlainSetText(benchmark::State& st) {
  Window& w = WindowWith(Project::kPreviewed);
  const std::string text = w.Form()->State().mmo1;
  for (auto _ : st) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    Settle();
  }
}

// Growth of private memory over adding 1,000 items and previewing them, per
// byte of project code. Must run first, before any other window.
void BM_Memory(benchmark::State& st) {
  for (auto _ : st) WindowWith(Project::kPreviewed);
  const Window& w = WindowWith(Project::kPreviewed);
  st.counters["growth_MiB"] = static_cast<double>(w.Growth()) / (1 << 20);
  st.counters["code_MiB"] = static_cast<double>(w.CodeBytes()) / (1 << 20);
  st.counters["per_byte"] = static_cast<double>(w.Growth()) / static_cast<double>(w.CodeBytes());
}

// Prints each measurement beside its baseline as a ratio after the run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
        times_[r.run_name.str()] = r.GetAdjustedRealTime();
      } else if (r.run_type == Run::RT_Iteration) {
        times_.emplace(r.run_name.str(), r.GetAdjustedRealTime());
        if (auto it = r.counters.find("per_byte"); it != r.counters.end()) perByte_ = it->second;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nRatios (limit in brackets):\n");
    const char* handlers[] = {"tile click", "cancel", "style choice", "keystroke edt6"};
    for (const char* h : handlers) {
      for (Project p : {Project::kLarge, Project::kHuge}) {
        Print(std::string(h) + ", " + Name(p) + " / empty", Key(h, p), Key(h, Project::kEmpty), 1.5);
      }
    }
    Print("add, 1000 items / 10 items", Key("add", Project::kLarge), Key("add", Project::kSmall), 1.5);
    Print("extract of a 1000-item page / plain clipboard setText", "extract/1000 items previewed",
          "plain setText/1000 items previewed", 3);
    if (perByte_ >= 0) {
      std::printf("  %-58s %8.2f  [%g] %s\n", "private memory growth per byte of project code", perByte_,
                  16.0, perByte_ <= 16 ? "ok" : "OVER");
    }
  }

  static std::string Key(const std::string& what, Project p) { return what + "/" + Name(p); }

 private:
  void Print(const std::string& what, const std::string& a, const std::string& b, double limit) {
    auto ia = Find(a);
    auto ib = Find(b);
    if (ia < 0 || ib <= 0) {
      std::printf("  %-58s %8s  [%g]\n", what.c_str(), "n/a", limit);
      return;
    }
    const double ratio = ia / ib;
    std::printf("  %-58s %8.2f  [%g] %s\n", what.c_str(), ratio, limit, ratio <= limit ? "ok" : "OVER");
  }
  // By name, with or without the run's suffixes.
  double Find(const std::string& name) const {
    for (const auto& [k, v] : times_)
      if (k == name || k.rfind(name + "/", 0) == 0) return v;
    return -1;
  }

  std::map<std::string, double> times_;
  double perByte_ = -1;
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
  const auto timed = [](benchmark::internal::Benchmark* b) {
    b->Iterations(kIterations)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
    b->UseRealTime()->Unit(benchmark::kMillisecond);
  };
  // Grouped by project, so that each is built once; memory first.
  RegisterBenchmark("memory/1000 items previewed", BM_Memory)->Iterations(1)->Unit(benchmark::kMillisecond);
  timed(RegisterBenchmark("extract/1000 items previewed", BM_Extract));
  timed(RegisterBenchmark("plain setText/1000 items previewed", BM_PlainSetText));
  for (Project p : {Project::kEmpty, Project::kLarge, Project::kHuge}) {
    timed(RegisterBenchmark((std::string("tile click/") + Name(p)).c_str(), BM_TileClick, p));
    timed(RegisterBenchmark((std::string("cancel/") + Name(p)).c_str(), BM_Cancel, p));
    timed(RegisterBenchmark((std::string("style choice/") + Name(p)).c_str(), BM_StyleChoice, p));
    timed(RegisterBenchmark((std::string("keystroke edt6/") + Name(p)).c_str(), BM_Keystroke, p));
    if (p == Project::kLarge) timed(RegisterBenchmark("add/1000 items", BM_Add, p));
  }
  timed(RegisterBenchmark("add/10 items", BM_Add, Project::kSmall));

  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  window.reset();
  QDir::setCurrent(old);
  return 0;
}
