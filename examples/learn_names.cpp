// Learns a style from a file of example names, one a line, and prints COUNT names drawn with SEED:
// the names wyrdling-names prints from the file it would learn from the same examples.
#include <cstdio>
#include <cstdlib>
#include <wyrdling/learned_style.h>
#include <wyrdling/names.h>

int main(int argc, char** argv) {
  if (argc != 4) return std::fprintf(stderr, "usage: learn_names EXAMPLES.txt COUNT SEED\n"), 2;
  try {
    const wyrdling::NameFile file = wyrdling::learnNameFileFrom(QString::fromLocal8Bit(argv[1]), "My names");
    const wyrdling::NameMaker maker(file, wyrdling::NameCase::FirstCapital);
    wyrdling::ClockSeededRandom random;
    random.seed(std::strtoull(argv[3], nullptr, 10));
    for (const QString& name : maker.names(std::atoll(argv[2]), random)) std::puts(name.toUtf8().constData());
  } catch (const wyrdling::WyrdlingError& error) {
    return std::fprintf(stderr, "%s\n", error.what()), 1;
  }
}
