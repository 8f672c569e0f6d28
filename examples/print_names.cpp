// Prints ten names made from the name file named by its argument.
#include <cstdio>
#include <wyrdling/name_file.h>
#include <wyrdling/names.h>

int main(int argc, char** argv) {
  if (argc != 2) return std::fprintf(stderr, "usage: print_names NAME_FILE\n"), 2;
  try {
    const wyrdling::NameFile file = wyrdling::readNameFile(QString::fromLocal8Bit(argv[1]));
    wyrdling::ClockSeededRandom random;
    for (const QString& name : wyrdling::makeNames(file, 10, random)) std::puts(name.toUtf8().constData());
  } catch (const wyrdling::WyrdlingError& error) {
    return std::fprintf(stderr, "%s\n", error.what()), 1;
  }
}
