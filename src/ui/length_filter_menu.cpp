/*
 * Finds the Settings menu item of a length filter and returns its texts translated. It uses the
 * LengthFilter context, the one QT_TRANSLATE_NOOP marks them with in kLengthFilterItems. It also
 * works out which filter a click leaves selected.
 */
#include "ui/length_filter_menu.h"

#include <QCoreApplication>

namespace wyrdling {

namespace {

// The context the item table marks its texts in.
constexpr char kContext[] = "LengthFilter";

}  // namespace

const LengthFilterItem* lengthFilterItem(LengthFilter filter) {
  for (const LengthFilterItem& item : kLengthFilterItems) {
    if (item.filter == filter) return &item;
  }
  // A filter missing from the table, such as None, gives nullptr, so callers must check before
  // using the result.
  return nullptr;
}

QString translatedCaption(const LengthFilterItem& item) {
  return QCoreApplication::translate(kContext, item.caption.data());
}

// "8 > 1&0 Char" is quoted as "8 > 10 Char".
QString shownCaption(const LengthFilterItem& item) { return translatedCaption(item).remove(QLatin1Char('&')); }

QString translatedMeaning(const LengthFilterItem& item) {
  return QCoreApplication::translate(kContext, item.meaning.data());
}

LengthFilter toggledFilter(LengthFilter current, LengthFilter clicked) {
  // Less8 clicked while Less8 is set gives None. Gr8 clicked while Less8 is set gives Gr8.
  return current == clicked ? LengthFilter::None : clicked;
}

}  // namespace wyrdling
