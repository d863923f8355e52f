// 预览 of a large page beside a bare web view loading the same file: the
// preview's own part (the two files, the private copy with its charset) must
// stay small against the engine's loading and laying out.
//
// One composer window per size holds one custom item of that size (pasted
// into the custom module's memo, 添加 once). A round presses 预览 and waits
// for the view's load to finish, then has a bare QWebEngineView (its own
// off-the-record profile, no cache, the same size) load the "内容.html"
// that 预览 wrote, and waits likewise; the two alternate, since this
// machine's speed drifts. A ratio is the ratio of the medians.
//
//   lanye_preview_bench [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/startup.h"
#include "bench/ratios.h"
#include "composer/unitkerd.h"
#include "platform/dialogs.h"
#include "platform/tapplication.h"
#include "tests/support/window_driver.h"

namespace {

using namespace lanye::platform;
using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "preview bench: %s\n", what.c_str());
  std::exit(1);
}

// Custom HTML that makes a page of `bytes` bytes in GBK, as a seller pastes it.
std::string Code(std::size_t bytes) {
  const std::string line = "<div style=\"width:750px\">自定义标题信息 59.00</div>\r\n";
  const std::size_t gbkLine = line.size() - 7;  // seven characters of three bytes, two in GBK
  std::string code;
  for (std::size_t gbk = 0; gbk < bytes; gbk += gbkLine) code += line;
  return code;
}

// Milliseconds from `start` until `view` has finished the load it begins.
template <class F>
double LoadTime(QWebEngineView* view, F&& start) {
  QSignalSpy loads(view, &QWebEngineView::loadFinished);
  const auto t0 = Clock::now();
  start();
  if (!loads.wait(120000)) Fail("a page did not load");
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  if (!loads.last().at(0).toBool()) Fail("a page failed to load");
  QTest::qWait(50);
  return ms;
}

std::map<std::string, double> medians;

void BM_PreviewAgainstBare(benchmark::State& st, std::size_t bytes, const std::string& name) {
  lanye::test::WindowDriver window;
  TFrmkerd& form = window.Create();
  if (!window.BringUp()) Fail("the window did not come up");
  QTest::qWait(500);
  // The custom module's code pasted into its memo, then 添加.
  window.ClickTile(10);
  QGuiApplication::clipboard()->setText(QString::fromStdString(Code(bytes)));
  auto* memo = window.Named(QStringLiteral("mmo10"));
  QTest::mouseClick(memo, Qt::LeftButton);
  QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
  window.Click(QStringLiteral("btn23"));
  if (form.State().lstdaima.size() != 1) Fail("the item was not added");
  QWidget* preview = window.Button(QStringLiteral("btn5"));

  QWebEngineProfile profile;
  profile.setHttpCacheType(QWebEngineProfile::NoCache);
  QWebEngineView bare;
  auto* page = new QWebEnginePage(&profile, &bare);
  bare.setPage(page);
  bare.resize(form.wb1->size());
  bare.show();
  if (!QTest::qWaitForWindowExposed(&bare)) Fail("the bare view was not exposed");
  const QUrl file = QUrl::fromLocalFile(QFileInfo(QStringLiteral("内容.html")).absoluteFilePath());

  std::vector<double> ours;
  std::vector<double> theirs;
  std::vector<double> handlers;
  for (auto _ : st) {
    const auto start = Clock::now();
    double handler = 0;
    ours.push_back(LoadTime(form.wb1, [&] {
      const auto t0 = Clock::now();
      QTest::mouseClick(preview, Qt::LeftButton);
      handler = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }));
    handlers.push_back(handler);
    if (!DialogHook::ShownSoFar().empty()) return st.SkipWithError("a box was shown");
    if (QFileInfo(QStringLiteral("内容.html")).size() < static_cast<qint64>(bytes))
      return st.SkipWithError("预览 did not write the page");
    theirs.push_back(LoadTime(&bare, [&] { bare.load(file); }));
    st.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
  medians[name + " preview"] = lanye::bench::Median(ours);
  medians[name + " bare"] = lanye::bench::Median(theirs);
  st.counters["预览 ms"] = medians[name + " preview"];
  st.counters["bare ms"] = medians[name + " bare"];
  st.counters["handler ms"] = lanye::bench::Median(handlers);
  bare.setPage(nullptr);
  delete page;
}

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void Finalize() override {
    ConsoleReporter::Finalize();
    lanye::bench::PrintRatiosTitle();
    for (const char* name : {"3 MB", "8 MB"}) {
      lanye::bench::PrintRatioOf(medians, std::string("预览 of a ") + name + " page / bare view loading it",
                                 std::string(name) + " preview", std::string(name) + " bare", 1.1);
    }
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
  QTemporaryDir dir;
  const QString old = QDir::currentPath();
  QDir::setCurrent(dir.path());

  // Each 8 MB load takes seconds: few rounds.
  benchmark::RegisterBenchmark("preview/3 MB", BM_PreviewAgainstBare, std::size_t{3} << 20,
                               std::string("3 MB"))
      ->Iterations(7)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("preview/8 MB", BM_PreviewAgainstBare, std::size_t{8} << 20,
                               std::string("8 MB"))
      ->Iterations(5)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  QDir::setCurrent(old);
  return 0;
}
