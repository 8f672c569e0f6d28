// Counts in messages, grouped as the language of the messages groups them: 32,767 in English,
// 32.767 in German, 32 767 in French.
#pragma once

#include <QString>

namespace wyrdling {

QString countText(qint64 count);

}  // namespace wyrdling
