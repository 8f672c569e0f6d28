// How much names made from learned lists read like real names: splits a corpus into the names to
// learn from and the names held back, and scores generated names with a character model of the
// held-back ones, beside an order-3 Markov chain, the learned names themselves and random strings.
//
//   learn_quality split CORPUS LEARN_FROM HELD_BACK       80 % / 20 %, the same split every run
//   learn_quality score LEARN_FROM HELD_BACK LABEL=NAMES...
#include <QFile>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <random>
#include <string>
#include <vector>

#include "wyrdling/name_file.h"
#include "wyrdling/names.h"

namespace wyrdling {

namespace {

using Name = std::u32string;
constexpr char32_t kStart = 0x110000;  // beyond every code point
constexpr char32_t kEnd = 0x110001;
constexpr int kOrder = 3;
constexpr double kAddK = 0.1;
constexpr std::uint64_t kSeed = 20261213;
constexpr int kGenerated = 10000;

std::vector<Name> readNames(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "learn_quality: cannot read %s\n", qPrintable(path));
    std::exit(1);
  }
  std::vector<Name> names;
  for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
    const QString name = line.trimmed();
    if (!name.isEmpty()) names.push_back(name.toStdU32String());
  }
  return names;
}

void writeNames(const QString& path, const std::vector<Name>& names) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "learn_quality: cannot write %s\n", qPrintable(path));
    std::exit(1);
  }
  for (const Name& name : names) file.write((QString::fromStdU32String(name) + QLatin1Char('\n')).toUtf8());
}

// A draw below n from the generator's raw output, the same on every standard library.
std::uint64_t below(std::mt19937_64& random, std::uint64_t n) { return random() % n; }

// The order-3 context before position i of a name, padded with start marks.
Name contextAt(const Name& name, std::size_t i) {
  Name context;
  for (int back = kOrder; back > 0; --back) {
    const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(i) - back;
    context.push_back(at < 0 ? kStart : name[static_cast<std::size_t>(at)]);
  }
  return context;
}

struct Counts {
  std::map<char32_t, std::uint64_t> next;
  std::uint64_t total = 0;
};

std::map<Name, Counts> contextCounts(const std::vector<Name>& names) {
  std::map<Name, Counts> counts;
  for (const Name& name : names) {
    for (std::size_t i = 0; i <= name.size(); ++i) {
      Counts& here = counts[contextAt(name, i)];
      ++here.next[i < name.size() ? name[i] : kEnd];
      ++here.total;
    }
  }
  return counts;
}

// The order-3 model of the held-back names, add-k smoothed over their alphabet, the end mark and
// one more symbol for any character they do not hold.
class ScoreModel {
public:
  explicit ScoreModel(const std::vector<Name>& heldBack) : counts_(contextCounts(heldBack)) {
    std::set<char32_t> alphabet;
    for (const Name& name : heldBack) alphabet.insert(name.begin(), name.end());
    symbols_ = static_cast<double>(alphabet.size()) + 2;
  }

  // Log2 probability per character, the end mark counted as one.
  double bitsPerCharacter(const std::vector<Name>& names) const {
    double logSum = 0;
    std::uint64_t characters = 0;
    for (const Name& name : names) {
      for (std::size_t i = 0; i <= name.size(); ++i) {
        const auto context = counts_.find(contextAt(name, i));
        double seen = 0, total = 0;
        if (context != counts_.end()) {
          const auto next = context->second.next.find(i < name.size() ? name[i] : kEnd);
          seen = next == context->second.next.end() ? 0 : static_cast<double>(next->second);
          total = static_cast<double>(context->second.total);
        }
        logSum += std::log2((seen + kAddK) / (total + kAddK * symbols_));
        ++characters;
      }
    }
    return logSum / static_cast<double>(characters);
  }

private:
  std::map<Name, Counts> counts_;
  double symbols_ = 0;
};

// The usual generator: an order-3 character chain over the names learned from, names under three
// characters rejected.
std::vector<Name> markovNames(const std::vector<Name>& learnFrom, std::mt19937_64& random) {
  const std::map<Name, Counts> counts = contextCounts(learnFrom);
  std::vector<Name> names;
  while (names.size() < kGenerated) {
    Name name;
    while (name.size() < 64) {
      const Counts& here = counts.at(contextAt(name, name.size()));
      std::uint64_t pick = below(random, here.total);
      char32_t next = kEnd;
      for (const auto& [symbol, count] : here.next) {
        if (pick < count) {
          next = symbol;
          break;
        }
        pick -= count;
      }
      if (next == kEnd) break;
      name.push_back(next);
    }
    if (name.size() >= 3) names.push_back(name);
  }
  return names;
}

// Strings of the held-back names' lengths, each character drawn evenly from their alphabet.
std::vector<Name> randomStrings(const std::vector<Name>& heldBack, std::mt19937_64& random) {
  std::set<char32_t> letters;
  for (const Name& name : heldBack) letters.insert(name.begin(), name.end());
  const std::vector<char32_t> alphabet(letters.begin(), letters.end());
  std::vector<Name> names;
  for (int i = 0; i < kGenerated; ++i) {
    Name name(heldBack[below(random, heldBack.size())].size(), U' ');
    for (char32_t& c : name) c = alphabet[below(random, alphabet.size())];
    names.push_back(name);
  }
  return names;
}

// Total-variation distance between the length histograms of two sets of names.
double lengthDistance(const std::vector<Name>& a, const std::vector<Name>& b) {
  std::map<std::size_t, double> difference;
  for (const Name& name : a) difference[name.size()] += 1.0 / static_cast<double>(a.size());
  for (const Name& name : b) difference[name.size()] -= 1.0 / static_cast<double>(b.size());
  double sum = 0;
  for (const auto& [length, share] : difference) sum += std::fabs(share);
  return sum / 2;
}

double meanLength(const std::vector<Name>& names) {
  double sum = 0;
  for (const Name& name : names) sum += static_cast<double>(name.size());
  return sum / static_cast<double>(names.size());
}

void printRow(const char* label, const std::vector<Name>& names, const ScoreModel& model,
              const std::vector<Name>& learnFrom, const std::vector<Name>& heldBack, bool generated) {
  std::printf("| %-22s | %7.3f | %5.2f | %5.3f |", label, model.bitsPerCharacter(names), meanLength(names),
              lengthDistance(names, heldBack));
  if (generated) {
    const std::set<Name> examples(learnFrom.begin(), learnFrom.end());
    std::set<Name> distinct;
    std::size_t fresh = 0;
    for (const Name& name : names) {
      distinct.insert(name);
      if (!examples.count(name)) ++fresh;
    }
    std::printf(" %5.1f %% | %5.1f %% |\n", 100.0 * static_cast<double>(fresh) / static_cast<double>(names.size()),
                100.0 * static_cast<double>(names.size() - distinct.size()) / static_cast<double>(names.size()));
  } else {
    std::printf("         |         |\n");
  }
}

int split(const QString& corpus, const QString& learnFromPath, const QString& heldBackPath) {
  std::vector<Name> names = readNames(corpus);
  std::mt19937_64 random(kSeed);
  for (std::size_t i = names.size(); i > 1; --i) std::swap(names[i - 1], names[below(random, i)]);
  const auto cut = static_cast<std::ptrdiff_t>(names.size() * 8 / 10);
  writeNames(learnFromPath, std::vector<Name>(names.begin(), names.begin() + cut));
  writeNames(heldBackPath, std::vector<Name>(names.begin() + cut, names.end()));
  return 0;
}

int score(const QString& learnFromPath, const QString& heldBackPath, const QStringList& generated) {
  const std::vector<Name> learnFrom = readNames(learnFromPath);
  const std::vector<Name> heldBack = readNames(heldBackPath);
  const ScoreModel model(heldBack);
  std::mt19937_64 random(kSeed);
  std::printf("| names                  | bits/ch | chars | len TV |   new   | repeats |\n");
  std::printf("|------------------------|--------:|------:|-------:|--------:|--------:|\n");
  printRow("learned from (ceiling)", learnFrom, model, learnFrom, heldBack, false);
  printRow("order-3 Markov chain", markovNames(learnFrom, random), model, learnFrom, heldBack, true);
  for (const QString& labelled : generated) {
    const QString label = labelled.section(QLatin1Char('='), 0, 0);
    printRow(qPrintable(label), readNames(labelled.section(QLatin1Char('='), 1)), model, learnFrom, heldBack, true);
  }
  printRow("random strings (floor)", randomStrings(heldBack, random), model, learnFrom, heldBack, false);
  return 0;
}

// count names as the window makes them from a name file: batch after batch of the Generate button,
// each re-seeded from the clock as the window's are.
int window(const QString& nameFile, long long count, const QString& outPath) {
  const NameMaker maker(readNameFile(nameFile));
  ClockSeededRandom random;
  QFile out(outPath);
  if (!out.open(QIODevice::WriteOnly)) return 1;
  for (long long written = 0; written < count;) {
    const QStringList names = maker.batch(LengthRange{}, random).text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (names.isEmpty()) return 1;
    for (const QString& name : names) {
      if (written++ < count) out.write(name.toUtf8() + '\n');
    }
  }
  return 0;
}

}  // namespace

}  // namespace wyrdling

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (arguments.size() == 4 && arguments[0] == QLatin1String("split")) return wyrdling::split(arguments[1], arguments[2], arguments[3]);
  if (arguments.size() >= 3 && arguments[0] == QLatin1String("score")) return wyrdling::score(arguments[1], arguments[2], arguments.mid(3));
  if (arguments.size() == 4 && arguments[0] == QLatin1String("window")) {
    return wyrdling::window(arguments[1], arguments[2].toLongLong(), arguments[3]);
  }
  std::fprintf(stderr, "usage: learn_quality split CORPUS LEARN_FROM HELD_BACK\n"
                       "       learn_quality score LEARN_FROM HELD_BACK LABEL=NAMES...\n"
                       "       learn_quality window NAME_FILE COUNT NAMES\n");
  return 2;
}
