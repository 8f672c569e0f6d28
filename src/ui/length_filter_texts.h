// The length filters as the user reads them: the Settings menu's captions and what each filter means,
// in the user's language.
#pragma once

#include <QString>

#include "wyrdling/length_filter.h"

namespace wyrdling {

// The menu item's caption, "&" before the access key.
QString translatedCaption(const LengthFilterSetting& setting);
// The caption as a message quotes it: without the access key's mark.
QString shownCaption(const LengthFilterSetting& setting);
// "8 to 10 characters".
QString translatedMeaning(const LengthFilterSetting& setting);

}  // namespace wyrdling
