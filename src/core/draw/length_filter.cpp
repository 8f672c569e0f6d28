#include "wyrdling/length_filter.h"

namespace wyrdling {

const LengthFilterSetting* lengthFilterSetting(LengthFilter filter) {
  for (const LengthFilterSetting& setting : kLengthFilters) {
    if (setting.filter == filter) return &setting;
  }
  return nullptr;
}

LengthRange lengthRange(LengthFilter filter) {
  const LengthFilterSetting* setting = lengthFilterSetting(filter);
  return setting ? setting->range : LengthRange{};
}

LengthFilter toggledFilter(LengthFilter current, LengthFilter clicked) {
  return current == clicked ? LengthFilter::None : clicked;
}

}  // namespace wyrdling
