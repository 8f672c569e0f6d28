// The order of a part list's entries, the same on every system and in every language: lists sort
// alike on Linux and Windows, for every user, so a seed draws the same names everywhere.
// Case is ignored; a letter with an accent sorts right after the plain letter (é after e, before
// f); spaces and punctuation come first, then digits, then Latin letters, then other scripts in the
// order of their code points. On ASCII it is exactly the English collation of ICU (the table of
// ascii_order.h); beyond it, a small fixed version of the same rules.
#pragma once

#include <QStringView>
#include <string>

namespace wyrdling {

// The collation key of text: comparing two keys as strings of 32-bit weights orders the texts;
// equal keys mean the texts differ at most in case (or not at all).
void collationKey(QStringView text, std::u32string& key);

}  // namespace wyrdling
