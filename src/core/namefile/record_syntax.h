// What the record reader and writer agree on, in one place: which characters end a record, and which
// texts read as section markers.
#pragma once

#include <QStringView>

namespace wyrdling {

// A comma or a line end ends a record; after a quoted text, only spaces may come before it.
inline bool isRecordSeparator(char16_t c) { return c == u',' || c == u'\r' || c == u'\n'; }

// The position of the first character at or after position that is not a space.
inline qsizetype afterSpaces(QStringView text, qsizetype position) {
  while (position < text.size() && text[position] == u' ') ++position;
  return position;
}

// A text that begins with "[" reads as a section marker: the reader takes it for one or drops it, so
// a text of the user's that begins so is written in the escaped form.
inline bool beginsLikeMarker(QStringView text) { return text.startsWith(u'['); }

}  // namespace wyrdling
