// Which name lengths a batch accepts, and how the four Settings items switch between them.
#pragma once

#include <QLatin1StringView>
#include <QString>
#include <array>
#include <limits>

namespace wyrdling {

enum class LengthFilter { None, Len8_10, Len8_12, Gr8, Less8 };

// An inclusive range of accepted lengths, in characters.
struct LengthRange {
  int min = 0;
  int max = std::numeric_limits<int>::max();

  bool accepts(long long length) const { return length >= min && length <= max; }
  friend bool operator==(const LengthRange&, const LengthRange&) = default;
};

// One length filter as the menus, the messages and the command line know it.
struct LengthFilterSetting {
  LengthFilter filter;
  QLatin1StringView objectName;  // its Settings menu item
  QLatin1StringView caption;     // that item's caption, "&" before the access key
  QLatin1StringView meaning;     // "8 to 10 characters"
  QLatin1StringView option;      // wyrdling-names --filter's name for it
  LengthRange range;
};

// In the order of the Settings menu. The window shows the captions and meanings translated.
inline constexpr std::array<LengthFilterSetting, 4> kLengthFilters = {{
    {LengthFilter::Less8, QLatin1StringView("mnuSettingsLess8"),
     QLatin1StringView(QT_TRANSLATE_NOOP("LengthFilter", "&< 8 Char")),
     QLatin1StringView(QT_TRANSLATE_NOOP("LengthFilter", "7 characters or fewer")), QLatin1StringView("7-"), {0, 7}},
    {LengthFilter::Gr8, QLatin1StringView("mnuSettingsGr8"),
     QLatin1StringView(QT_TRANSLATE_NOOP("LengthFilter", "&> 8 Char")),
     QLatin1StringView(QT_TRANSLATE_NOOP("LengthFilter", "8 characters or more")), QLatin1StringView("8+"),
     {8, std::numeric_limits<int>::max()}},
    {LengthFilter::Len8_10, QLatin1StringView("mnuSettings8_10"),
     QLatin1StringView(QT_TRANSLATE_NOOP("LengthFilter", "8 > 1&0 Char")),
     QLatin1StringView(QT_TRANSLATE_NOOP("LengthFilter", "8 to 10 characters")), QLatin1StringView("8-10"), {8, 10}},
    {LengthFilter::Len8_12, QLatin1StringView("mnuSettings8_12"),
     QLatin1StringView(QT_TRANSLATE_NOOP("LengthFilter", "8 > 1&2 Char")),
     QLatin1StringView(QT_TRANSLATE_NOOP("LengthFilter", "8 to 12 characters")), QLatin1StringView("8-12"), {8, 12}},
}};

// The setting of a filter; nullptr for LengthFilter::None.
const LengthFilterSetting* lengthFilterSetting(LengthFilter filter);

LengthRange lengthRange(LengthFilter filter);

// Clicking the item of the current filter turns filtering off; clicking another item selects it.
LengthFilter toggledFilter(LengthFilter current, LengthFilter clicked);

}  // namespace wyrdling
