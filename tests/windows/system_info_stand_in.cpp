// Stands in for the system-information tool in the System Info test: writes its arguments to the
// file named by WYRDLING_STAND_IN_MARK, which tells the test that it was started and how.
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  const char* mark = std::getenv("WYRDLING_STAND_IN_MARK");
  if (mark == nullptr) return 1;
  std::FILE* file = std::fopen(mark, "w");
  if (file == nullptr) return 1;
  std::fprintf(file, "started");
  for (int i = 1; i < argc; ++i) std::fprintf(file, " %s", argv[i]);
  std::fprintf(file, "\n");
  return std::fclose(file) == 0 ? 0 : 1;
}
