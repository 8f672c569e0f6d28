// The length filters as the Settings menu shows them: each item's object name, caption and meaning,
// in the user's language, and how clicking the items moves the mark.
#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QtGlobal>
#include <array>

#include "wyrdling/length_filter.h"

namespace wyrdling {

// One length filter's item in the Settings menu, and how messages name it.
struct LengthFilterItem {
  LengthFilter filter;
  QLatin1StringView objectName;
  QLatin1StringView caption;  // "&" before the access key
  QLatin1StringView meaning;  // "8 to 10 characters"
};

// In the order of the Settings menu. The window shows the captions and meanings translated.
inline constexpr std::array<LengthFilterItem, 4> kLengthFilterItems = {{
    {LengthFilter::Less8, QLatin1StringView("mnuSettingsLess8"),
     QLatin1StringView(QT_TRANSLATE_NOOP("LengthFilter", "&< 8 Char")),
     QLatin1StringView(QT_TRANSLATE_NOOP("LengthFilter", "7 characters or fewer"))},
    {LengthFilter::Gr8, QLatin1StringView("mnuSettingsGr8"),
     QLatin1StringView(QT_TRANSLATE_NOOP("LengthFilter", "&> 8 Char")),
     QLatin1StringView(QT_TRANSLATE_NOOP("LengthFilter", "8 characters or more"))},
    {LengthFilter::Len8_10, QLatin1StringView("mnuSettings8_10"),
     QLatin1StringView(QT_TRANSLATE_NOOP("LengthFilter", "8 > 1&0 Char")),
     QLatin1StringView(QT_TRANSLATE_NOOP("LengthFilter", "8 to 10 characters"))},
    {LengthFilter::Len8_12, QLatin1StringView("mnuSettings8_12"),
     QLatin1StringView(QT_TRANSLATE_NOOP("LengthFilter", "8 > 1&2 Char")),
     QLatin1StringView(QT_TRANSLATE_NOOP("LengthFilter", "8 to 12 characters"))},
}};

// The item of a filter; nullptr for LengthFilter::None.
const LengthFilterItem* lengthFilterItem(LengthFilter filter);

// The menu item's caption, "&" before the access key.
QString translatedCaption(const LengthFilterItem& item);
// The caption as a message quotes it: without the access key's mark.
QString shownCaption(const LengthFilterItem& item);
// "8 to 10 characters".
QString translatedMeaning(const LengthFilterItem& item);

// Clicking the item of the current filter turns filtering off; clicking another item selects it.
LengthFilter toggledFilter(LengthFilter current, LengthFilter clicked);

}  // namespace wyrdling
