#include "ui/length_filter_texts.h"

#include <QCoreApplication>

namespace wyrdling {

namespace {

// The context the filter table marks its texts in.
constexpr char kContext[] = "LengthFilter";

}  // namespace

QString translatedCaption(const LengthFilterSetting& setting) {
  return QCoreApplication::translate(kContext, setting.caption.data());
}

QString shownCaption(const LengthFilterSetting& setting) {
  return translatedCaption(setting).remove(QLatin1Char('&'));
}

QString translatedMeaning(const LengthFilterSetting& setting) {
  return QCoreApplication::translate(kContext, setting.meaning.data());
}

}  // namespace wyrdling
