// Speed of the main window: its hidden load at start-up, showing 3 x 32,767 entries, a batch of
// names from the button to the text on screen, and the same for learned files: one learned from the
// benchmarks' 10,000 examples (WYRDLING_BENCH_EXAMPLES, which scripts/bench sets) and one whose lists
// make so few names that its joins widen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "ui/main_window.h"
#include "ui/part_list_box.h"
#include "ui/text_box.h"
#include "ui/user_dialogs.h"
#include "wyrdling/learned_style.h"
#include "wyrdling/name_file.h"

namespace wyrdling {

namespace {

class SilentDialogs : public UserDialogs {
public:
  std::optional<QString> chooseFileToOpen(QWidget*, const QString&, const QString&) override { return {}; }
  std::optional<QString> chooseFileToSave(QWidget*, const QString&, const QString&) override { return {}; }
  QString askText(QWidget*, const QString&, const QString&) override { return {}; }
  bool askYesNo(QWidget*, const QString&, const QString&, DefaultAnswer) override { return false; }
  SaveAnswer askSaveChanges(QWidget*, const QString&, const QString&) override { return SaveAnswer::No; }
  void showMessage(QWidget*, const QString&, const QString&, MessageIcon) override {}
};

QStringList randomParts(int count, quint32 seed) {
  QRandomGenerator random(seed);
  QStringList parts;
  for (int i = 0; i < count; ++i) {
    QString part;
    const int length = 2 + random.bounded(6);
    for (int c = 0; c < length; ++c) part += QChar('a' + random.bounded(26));
    parts << part;
  }
  return parts;
}

// A fresh program folder with the bundled sample recorded as the last file used.
void BM_StartupLoadHidden(benchmark::State& state) {
  QTemporaryDir folder;
  QDir(folder.path()).mkpath(QStringLiteral("Rules"));
  QFile::copy(QStringLiteral(WYRDLING_RULES_DIR "/Rules.nam"), folder.path() + QStringLiteral("/Rules/Rules.nam"));
  SilentDialogs dialogs;
  for (auto _ : state) {
    QFile wyd(folder.path() + QStringLiteral("/wyd.ini"));
    wyd.open(QIODevice::WriteOnly);
    wyd.write("\"/Rules/Rules.nam\"\r\n");
    wyd.close();
    auto* window = new frmWyrdling(dialogs, folder.path());
    window->Form_Load();
    benchmark::DoNotOptimize(window->session().output().size());
    state.PauseTiming();
    delete window;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartupLoadHidden)->Unit(benchmark::kMillisecond);

void BM_ShowFullDocument(benchmark::State& state) {
  SilentDialogs dialogs;
  frmWyrdling window(dialogs, QDir::tempPath());
  window.show();
  QApplication::processEvents();
  // In order already, as in a file the program wrote, so the sort itself is not what is measured.
  QStringList lists[3];
  for (int i = 0; i < 3; ++i) {
    PartList sorted;
    sorted.assign(randomParts(kMaxListEntries, quint32(i + 1)));
    lists[i] = sorted.entries();
  }
  for (auto _ : state) {
    for (NamePart part : kNameParts) window.document().setEntries(part, lists[static_cast<int>(part)]);
    window.repaint();
    state.PauseTiming();
    window.document().replace(NameFile{});
    window.repaint();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ShowFullDocument)->Unit(benchmark::kMillisecond);

void BM_GenerateClickToTextShown(benchmark::State& state) {
  SilentDialogs dialogs;
  frmWyrdling window(dialogs, QDir::tempPath());
  for (NamePart part : kNameParts) window.document().setEntries(part, randomParts(1000, 10 + int(part)));
  window.show();
  QApplication::processEvents();
  for (auto _ : state) {
    window.findChild<QPushButton*>("cmdGenerate")->click();
    window.findChild<TextBox*>("txtGenName")->repaint();
  }
}
BENCHMARK(BM_GenerateClickToTextShown)->Unit(benchmark::kMicrosecond);

// The examples to learn from: argument 0 the benchmarks' 10,000, 1 the widening fixture's 1,000.
QString learnedExamples(std::int64_t which) {
  if (which == 0) return qEnvironmentVariable("WYRDLING_BENCH_EXAMPLES");
  return QStringLiteral(WYRDLING_WIDENING_EXAMPLES);
}

// A program folder whose recorded last file is a file learned from the examples.
bool prepareLearnedFolder(benchmark::State& state, const QTemporaryDir& folder) {
  const QString examples = learnedExamples(state.range(0));
  if (examples.isEmpty()) {
    state.SkipWithError("WYRDLING_BENCH_EXAMPLES names no examples (scripts/bench sets it)");
    return false;
  }
  QDir(folder.path()).mkpath(QStringLiteral("Rules"));
  writeNameFile(folder.path() + QStringLiteral("/Rules/Learned.nam"), learnNameFileFrom(examples, QStringLiteral("Learned")));
  QFile wyd(folder.path() + QStringLiteral("/wyd.ini"));
  wyd.open(QIODevice::WriteOnly);
  wyd.write("\"/Rules/Learned.nam\"\r\n");
  return true;
}

// Start-up opens the learned file and shows its first batch, drawn with its style.
void BM_OpenLearnedFileWithFirstBatch(benchmark::State& state) {
  QTemporaryDir folder;
  if (!prepareLearnedFolder(state, folder)) return;
  SilentDialogs dialogs;
  for (auto _ : state) {
    auto* window = new frmWyrdling(dialogs, folder.path());
    window->Form_Load();
    benchmark::DoNotOptimize(window->session().output().size());
    state.PauseTiming();
    delete window;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenLearnedFileWithFirstBatch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_GenerateLearnedClickToTextShown(benchmark::State& state) {
  QTemporaryDir folder;
  if (!prepareLearnedFolder(state, folder)) return;
  SilentDialogs dialogs;
  frmWyrdling window(dialogs, folder.path());
  window.Form_Load();
  window.show();
  QApplication::processEvents();
  for (auto _ : state) {
    window.findChild<QPushButton*>("cmdGenerate")->click();
    window.findChild<TextBox*>("txtGenName")->repaint();
  }
}
BENCHMARK(BM_GenerateLearnedClickToTextShown)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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
