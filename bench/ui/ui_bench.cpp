// Speed of the main window: its hidden load at start-up, showing 3 x 32,767 entries, and a batch of
// names from the button to the text on screen.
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

namespace wyrdling {

namespace {

class SilentDialogs : public UserDialogs {
public:
  std::optional<QString> chooseFileToOpen(QWidget*, const QString&, const QString&) override { return {}; }
  std::optional<QString> chooseFileToSave(QWidget*, const QString&, const QString&) override { return {}; }
  QString askText(QWidget*, const QString&, const QString&) override { return {}; }
  bool askYesNo(QWidget*, const QString&, const QString&) override { return false; }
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
    sorted.assign(randomParts(32767, quint32(i + 1)));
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
