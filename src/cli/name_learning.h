// Learning a style from example names: each name split into syllable-like pieces, the pieces made
// into the three part lists of a name file, so that every example can be made again.
//
// The splitting rule: vowels (a e i o u, y before a consonant or at the end, and any of them with
// diacritics, as well as æ ø œ) in a row form a nucleus. Between two nuclei the consonants are split
// so that the next piece begins with the longest run of them, read up to the vowel, that also
// begins some example name (compared without case); when none does, with the last consonant alone.
// Apostrophes, hyphens, spaces and other signs end the piece they follow ("Ka'" + "ren",
// "Jean-" + "Luc"). Consonants before the first nucleus belong to the first piece, those after the
// last to the last piece; a name without vowels is one piece.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

// The names of an examples text: one a line, surrounding spaces and blank lines ignored.
QStringList exampleNames(QStringView text);

// What begins each name, up to its first vowel, in lower case: the clusters a piece may start with.
QSet<QString> nameOnsets(const QStringList& names);

// A name split by the rule above; the pieces joined give the name back.
QStringList namePieces(const QString& name, const QSet<QString>& onsets);

struct LearnedLists {
  QStringList first;   // each name's first piece (a name of one piece is a first part)
  QStringList middle;  // the pieces between first and last, joined
  QStringList last;    // each name's last piece, for names of two pieces or more
};

// The three lists, each entry once, sorted as part lists sort; the same for the same names in any order.
LearnedLists learnLists(const QStringList& names);
