// Learning a style from example names: each name split into syllable-like pieces, the pieces made
// into the three part lists of a name file, each as often as the examples hold it, so that the
// lists make names like the examples and every example can be made again.
//
// The splitting rule: an apostrophe, a hyphen, a space or any other sign after a letter begins a new
// piece, and the signs in a row stay at the front of it ("Ka" + "'ren", "Jean" + "-Luc",
// "D" + "'Ar" + "ta" + "gnan"), so a capital after a sign only ever comes with its sign. Within the
// letters between signs, vowels (a e i o u, y before a consonant or at the end, and any of them with
// diacritics, as well as æ ø œ) in a row form a nucleus. Between two nuclei the consonants are split
// so that the next piece begins with the longest run of them, read up to the vowel, that also
// begins some example name (compared without case); when none does, with the last consonant alone.
// Consonants before the first nucleus belong to the first piece, those after the last to the last
// piece; letters without a vowel are one piece. A name that would be one piece splits before its
// nucleus ("Gr" + "im"), unless it begins with it or has none ("Ann", "Brr").
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace wyrdling {

// The names of an examples text: one a line, surrounding spaces and blank lines ignored.
QStringList exampleNames(QStringView text);

// What begins each name, up to its first vowel, in lower case: the clusters a piece may start with.
QSet<QString> nameOnsets(const QStringList& names);

// A name split by the rule above; the pieces joined give the name back.
QStringList namePieces(const QString& name, const QSet<QString>& onsets);

// Each list holds one entry per example name, so the pick rule draws a piece as often as the
// examples hold it in that place: a name's first piece; its second piece when a last one follows,
// or the empty entry; the pieces after those, joined, or the empty entry for a name of one piece.
// An ending of several pieces, such as a compound's second word, thus stays whole, and the middle
// is one syllable that joins with many. When there are more examples than a part list may hold,
// the counts are scaled down and every piece keeps at least one entry.
struct LearnedLists {
  QStringList first;
  QStringList middle;
  QStringList last;
};

// The three lists, sorted as part lists sort; the same for the same names in any order.
LearnedLists learnLists(const QStringList& names);

}  // namespace wyrdling
