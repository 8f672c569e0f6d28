// How wyrdling-names spells names out: the fast slot copy writes exactly what the plain append does,
// for every slot width (and none, for texts over 64 bytes), with and without capitals.
#include "draw/name_spelling.h"

#include <gtest/gtest.h>

#include <string>

namespace wyrdling {

namespace {

std::string written(const NameSpelling& spelling, const PickedParts& picked) {
  std::string buffer(spelling.maxWrittenBytes(), '#');
  char* const begin = buffer.data();
  char* end = nullptr;
  switch (spelling.slotWidth()) {
    case 16:
      end = spelling.writeName<16>(begin, picked);
      break;
    case 32:
      end = spelling.writeName<32>(begin, picked);
      break;
    case 64:
      end = spelling.writeName<64>(begin, picked);
      break;
    default:
      end = spelling.writeName<0>(begin, picked);
  }
  return std::string(begin, end);
}

}  // namespace

TEST(NameSpelling, WritesWhatItAppendsInEverySlotWidth) {
  struct Case {
    std::size_t longest;
    int width;
  };
  for (const Case c : {Case{16, 16}, Case{17, 32}, Case{64, 64}, Case{65, 0}}) {
    for (const bool capitalise : {false, true}) {
      SCOPED_TRACE(std::to_string(c.longest) + (capitalise ? " capitalised" : ""));
      // "é" takes two bytes and its capital two; "ǆ" takes two and its title case "ǅ" two as well.
      const std::string longest = "\xC3\xA9" + std::string(c.longest - 2, 'a');
      const NameSpelling spelling({{{"ka", longest, ""}, {"ri", ""}, {"\xC7\x86on", ""}}}, capitalise);
      EXPECT_EQ(spelling.slotWidth(), c.width);
      for (int first = 0; first < 3; ++first) {
        for (int middle = 0; middle < 2; ++middle) {
          for (int last = 0; last < 2; ++last) {
            const PickedParts picked{first, middle, last};
            std::string appended;
            spelling.appendName(appended, picked);
            EXPECT_EQ(written(spelling, picked), appended);
          }
        }
      }
      std::string name;
      spelling.appendName(name, {1, 0, 0});
      EXPECT_EQ(name, (capitalise ? "\xC3\x89" : "\xC3\xA9") + std::string(c.longest - 2, 'a') + "ri\xC7\x86on");
      name.clear();
      spelling.appendName(name, {2, 1, 0});
      EXPECT_EQ(name, capitalise ? "\xC7\x85on" : "\xC7\x86on");
    }
  }
}

}  // namespace wyrdling
