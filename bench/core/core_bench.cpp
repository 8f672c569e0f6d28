// Speed of name generation and of name files at their largest: 32,767 entries in every list.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "draw/name_drawer.h"
#include "wyrdling/limits.h"
#include "wyrdling/name_file.h"
#include "wyrdling/random_source.h"

namespace wyrdling {

namespace {

// The length is drawn evenly from minLength to maxLength inclusive, because bounded(n) returns 0
// to n-1: for 1 to 5, bounded(5) gives 0 to 4, plus 1. A length of 0, possible with minLength 0,
// gives an empty part, which the isEmpty test leaves uncapitalised.
QString randomPart(QRandomGenerator& random, int minLength, int maxLength) {
  static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
  QString part;
  const int length = minLength + random.bounded(maxLength - minLength + 1);
  for (int i = 0; i < length; ++i) part += letters[random.bounded(letters.size())];
  if (!part.isEmpty()) part[0] = part[0].toUpper();
  return part;
}

// A fixed seed gives the same entries on every run, so results stay comparable between runs.
PartList randomList(int count, int minLength, int maxLength, quint32 seed) {
  QRandomGenerator random(seed);
  QStringList entries;
  for (int i = 0; i < count; ++i) entries << randomPart(random, minLength, maxLength);
  PartList list;
  list.assign(entries);
  return list;
}

// Parts of 1 to 5 characters; only names of exactly 15 characters pass: about 1 candidate in 125.
void BM_CandidatesPerSecond(benchmark::State& state) {
  // Each part is 5 characters with chance 1/5, and only three 5-character parts make 15, so 1/5 ×
  // 1/5 × 1/5 = 1/125.
  const PartList a = randomList(kMaxListEntries, 1, 5, 1);
  const PartList b = randomList(kMaxListEntries, 1, 5, 2);
  const PartList c = randomList(kMaxListEntries, 1, 5, 3);
  const NameDrawer drawer(a, b, c);
  ClockSeededRandom random;
  long long candidates = 0;
  long long accepted = 0;
  for (auto _ : state) {
    const BatchResult batch = makeBatch(drawer, LengthRange{15, 15}, random);
    candidates += batch.candidates;
    accepted += batch.accepted;
    // DoNotOptimize keeps the compiler from dropping the batch as unused.
    benchmark::DoNotOptimize(batch.text.data());
  }
  // kIsRate divides the total by the measured time, giving candidates per second rather than a
  // sum.
  state.counters["candidates_per_s"] = benchmark::Counter(double(candidates), benchmark::Counter::kIsRate);
  // This should come out near 1/125, about 0.008, if the lists behave as planned.
  state.counters["accepted_share"] = double(accepted) / double(candidates);
}
BENCHMARK(BM_CandidatesPerSecond)->Unit(benchmark::kMicrosecond);

// The candidate loop alone, without a batch's set-up and names: the same lists, a range nothing
// passes, and a budget of 10,000,000 candidates.
void BM_CandidateLoop(benchmark::State& state) {
  const PartList a = randomList(kMaxListEntries, 1, 5, 1);
  const PartList b = randomList(kMaxListEntries, 1, 5, 2);
  const PartList c = randomList(kMaxListEntries, 1, 5, 3);
  const NameDrawer drawer(a, b, c);
  ClockSeededRandom random;
  constexpr long long kCandidates = 10'000'000;
  long long candidates = 0;
  for (auto _ : state) {
    // Three parts of at most 5 characters reach at most 15, so 100 is never met. The predicate
    // accepts every pick, so length alone rejects, and the return value is counted as candidates.
    candidates += drawPassing(drawer, LengthRange{100, 100}, random, 1, kCandidates,
                              [](const PickedParts&) { return true; });
  }
  state.counters["candidates_per_s"] = benchmark::Counter(double(candidates), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CandidateLoop)->Unit(benchmark::kMillisecond);

void BM_BatchOf20Unfiltered(benchmark::State& state) {
  // The middle list allows length 0, so some middle parts are empty strings.
  const PartList a = randomList(1000, 1, 6, 4);
  const PartList b = randomList(1000, 0, 4, 5);
  const PartList c = randomList(1000, 1, 6, 6);
  const NameDrawer drawer(a, b, c);
  ClockSeededRandom random;
  for (auto _ : state) {
    const BatchResult batch = makeBatch(drawer, lengthRange(LengthFilter::None), random);
    benchmark::DoNotOptimize(batch.text.data());
  }
}
BENCHMARK(BM_BatchOf20Unfiltered)->Unit(benchmark::kMicrosecond);

void BM_UnattainableFilter(benchmark::State& state) {
  // One list of 1- to 2-character parts serves all three places, so every name has 3 to 6
  // characters.
  const PartList a = randomList(kMaxListEntries, 1, 2, 7);
  const NameDrawer drawer(a, a, a);
  ClockSeededRandom random;
  for (auto _ : state) {
    const BatchResult batch = makeBatch(drawer, lengthRange(LengthFilter::Gr8), random);
    // Only the outcome is kept alive, since this measures how the batch ends rather than its text.
    benchmark::DoNotOptimize(batch.outcome);
  }
}
BENCHMARK(BM_UnattainableFilter)->Unit(benchmark::kMicrosecond);

// A name file of 3 x 32,767 entries of 6 to 12 characters, about 1 MB; with a letter beyond
// windows-1252 in every entry it is saved as UTF-8 with a mark.
struct FullNameFile {
  QTemporaryDir folder;
  // This relies on folder being declared first: members are built in declaration order, so
  // folder.path() already exists here.
  QString path = folder.path() + QStringLiteral("/Rules/full.nam");
  NameFile document;

  explicit FullNameFile(bool beyondWindows1252 = false) {
    // The Rules subfolder must exist before writeNameFile writes into it.
    QDir(folder.path()).mkpath(QStringLiteral("Rules"));
    QRandomGenerator random(8);
    for (NamePart part : kNameParts) {
      QStringList entries;
      for (int i = 0; i < kMaxListEntries; ++i) {
        entries << randomPart(random, 6, 12) + (beyondWindows1252 ? QStringLiteral("\u0142") : QString());
      }
      document.list(part).assign(entries);
    }
    // The file is written once here, so the load benchmark times reading only.
    writeNameFile(path, document);
  }
};

void BM_LoadNameFile(benchmark::State& state) {
  // Arg(1) selects entries with the extra letter, and Arg(0) plain ones.
  FullNameFile file(state.range(0) != 0);
  for (auto _ : state) benchmark::DoNotOptimize(readNameFile(file.path));
  state.counters["bytes"] = double(QFileInfo(file.path).size());
}
BENCHMARK(BM_LoadNameFile)->ArgName("utf8")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same size of file as a user might write it by hand: the entries in no order, so loading sorts.
// With an accented letter (windows-1252) in every entry, the lists sort by the collation itself.
void BM_LoadUnsortedNameFile(benchmark::State& state) {
  // The byte is appended raw, not encoded as UTF-8.
  const QByteArray accent = state.range(0) != 0 ? QByteArray("\xE9") : QByteArray();
  QTemporaryDir folder;
  QDir(folder.path()).mkpath(QStringLiteral("Rules"));
  QRandomGenerator random(9);
  // The header line comes first, each list follows its marker line, and "[stop]" ends the file,
  // all with CRLF line ends.
  QByteArray text = "\"Unsorted lists\"\r\n";
  for (const char* marker : {"[first]", "[middle]", "[last]"}) {
    text += QByteArray("\"") + marker + "\"\r\n";
    for (int i = 0; i < kMaxListEntries; ++i) text += "\"" + randomPart(random, 6, 12).toLatin1() + accent + "\"\r\n";
  }
  text += "\"[stop]\"\r\n";
  QFile file(folder.path() + QStringLiteral("/Rules/unsorted.nam"));
  // A failed or short write marks the run as skipped.
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) state.SkipWithError("cannot write the file");
  file.close();
  for (auto _ : state) benchmark::DoNotOptimize(readNameFile(file.fileName()));
  state.counters["bytes"] = double(text.size());
}
BENCHMARK(BM_LoadUnsortedNameFile)->ArgName("accented")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SaveNameFile(benchmark::State& state) {
  FullNameFile file(state.range(0) != 0);
  // Each iteration overwrites the same file with the same document, so the size read afterwards is
  // that of one save.
  for (auto _ : state) writeNameFile(file.path, file.document);
  state.counters["bytes"] = double(QFileInfo(file.path).size());
}
BENCHMARK(BM_SaveNameFile)->ArgName("utf8")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace wyrdling

int main(int argc, char** argv) {
  // The application object is created before any benchmark runs and lives for the whole run;
  // Initialize then reads the benchmark's own flags from the arguments.
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
