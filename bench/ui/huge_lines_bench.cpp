// The main window with the largest name files the reader takes (64 MiB, lines of any length,
// 3 x 32,767 entries): how long Open (the timed step), Generate Names and Save hold the window, in
// wall-clock and processor time, and the memory at its peak as a multiple of the file's size. No
// step should hold the window for more than a second, nor memory grow past about ten times the file.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <ctime>
#include <functional>

#include "ui/main_window.h"
#include "ui/user_dialogs.h"

namespace wyrdling {

namespace {

// Answers every file dialog with one path and every question with No.
class FixedDialogs : public UserDialogs {
public:
  QString path;

  std::optional<QString> chooseFileToOpen(QWidget*, const QString&, const QString&) override { return path; }
  std::optional<QString> chooseFileToSave(QWidget*, const QString&, const QString&) override { return path; }
  QString askText(QWidget*, const QString&, const QString&) override { return {}; }
  bool askYesNo(QWidget*, const QString&, const QString&, DefaultAnswer) override { return false; }
  SaveAnswer askSaveChanges(QWidget*, const QString&, const QString&) override { return SaveAnswer::No; }
  void showMessage(QWidget*, const QString&, const QString&, MessageIcon) override {}
};

constexpr qsizetype kMiB = 1024 * 1024;

// Letters without a space, the hardest text to lay out: no place to break a line.
QByteArray letters(qsizetype count) {
  QByteArray text(count, Qt::Uninitialized);
  for (qsizetype i = 0; i < count; ++i) text[i] = char('a' + i % 26);
  return text;
}

QByteArray record(const QByteArray& text) { return '"' + text + "\"\r\n"; }

QByteArray nameFile(const QByteArray& header, const QList<QByteArray> (&lists)[3]) {
  static const char* const kMarkers[] = {"[first]", "[middle]", "[last]"};
  QByteArray bytes = record(header);
  for (int i = 0; i < 3; ++i) {
    bytes += record(kMarkers[i]);
    for (const QByteArray& entry : lists[i]) bytes += record(entry);
  }
  return bytes + record("[stop]");
}

QByteArray oneHugeEntry() { return nameFile("Huge", {{letters(kMiB), "Ka"}, {"ri"}, {"on"}}); }
QByteArray oneHugeHeaderLine() { return nameFile(letters(10 * kMiB), {{"Ka"}, {"ri"}, {"on"}}); }
QByteArray threeHugeEntries() {
  return nameFile("Huge", {{letters(21 * kMiB)}, {letters(21 * kMiB)}, {letters(21 * kMiB)}});
}
QByteArray fullListsOfLongEntries() {
  QList<QByteArray> entries;
  for (int i = 0; i < kMaxListEntries; ++i) entries << QByteArray::number(i) + letters(640);
  return nameFile("Full", {entries, entries, entries});
}
QByteArray headerOfAMillionLines() {
  QByteArray header;
  for (int i = 0; i < 1'000'000; ++i) header += "Description line " + QByteArray::number(i) + " of the header\r\n";
  return nameFile(header, {{"Ka"}, {"ri"}, {"on"}});
}

// The process's resident memory now, and at its peak since the last reset, in bytes (Linux).
qint64 memoryFigure(const char* field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(field)) return line.mid(qstrlen(field)).trimmed().split(' ').constFirst().toLongLong() * 1024;
  }
  return 0;
}
void resetPeakMemory() {
  QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
  if (clearRefs.open(QIODevice::WriteOnly)) clearRefs.write("5");
}

struct StepTime {
  double wallMs = 0;
  double cpuMs = 0;  // what the step itself costs, whatever else the machine runs
};

StepTime timeOf(const std::function<void()>& step) {
  QElapsedTimer timer;
  timer.start();
  const std::clock_t cpuStart = std::clock();
  step();
  return {double(timer.nsecsElapsed()) / 1e6, double(std::clock() - cpuStart) * 1000.0 / CLOCKS_PER_SEC};
}

// Open (dialog answered to the window shown and painted), then Generate Names, then Save.
void BM_HugeFile(benchmark::State& state, QByteArray (*makeFile)()) {
  QTemporaryDir folder;
  FixedDialogs dialogs;
  dialogs.path = folder.path() + QStringLiteral("/huge.nam");
  qint64 fileBytes = 0;
  {
    QFile file(dialogs.path);
    if (!file.open(QIODevice::WriteOnly)) {
      state.SkipWithError("cannot write the file");
      return;
    }
    fileBytes = file.write(makeFile());
  }
  StepTime generate, save;
  double peakOverFile = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto* window = new frmWyrdling(dialogs, folder.path());
    window->show();
    QApplication::processEvents();
    const qint64 before = memoryFigure("VmRSS:");
    resetPeakMemory();
    state.ResumeTiming();

    window->findChild<QAction*>(QStringLiteral("mnuFileOpen"))->trigger();
    window->repaint();
    QApplication::processEvents();

    state.PauseTiming();
    generate = timeOf([&] {
      window->findChild<QPushButton*>(QStringLiteral("cmdGenerate"))->click();
      window->repaint();
      QApplication::processEvents();
    });
    save = timeOf([&] { window->findChild<QAction*>(QStringLiteral("mnuFileSave"))->trigger(); });
    peakOverFile = double(memoryFigure("VmHWM:") - before) / double(fileBytes);
    delete window;
    state.ResumeTiming();
  }
  state.counters["file_MiB"] = double(fileBytes) / double(kMiB);
  state.counters["generate_ms"] = generate.wallMs;
  state.counters["generate_cpu_ms"] = generate.cpuMs;
  state.counters["save_ms"] = save.wallMs;
  state.counters["save_cpu_ms"] = save.cpuMs;
  state.counters["peak_x_file"] = peakOverFile;
}

BENCHMARK_CAPTURE(BM_HugeFile, one_1MiB_entry, oneHugeEntry)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_HugeFile, one_10MiB_header_line, oneHugeHeaderLine)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_HugeFile, three_21MiB_entries, threeHugeEntries)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_HugeFile, full_lists_of_long_entries, fullListsOfLongEntries)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_HugeFile, header_of_a_million_lines, headerOfAMillionLines)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

}  // namespace wyrdling

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
