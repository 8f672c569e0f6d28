// The main window's session: the name file it shows, its caption, output and length filter, the
// current file, the last-file record in the work folder, and the rules of the file commands.
// QtCore only: the window asks the user, forwards the answers here and shows what changes.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "session/name_document.h"
#include "wyrdling/length_filter.h"
#include "wyrdling/name_batch.h"
#include "wyrdling/names.h"
#include "wyrdling/random_source.h"

namespace wyrdling {

class NameSession : public QObject {
  Q_OBJECT

public:
  // workFolder holds wyd.ini and the Rules folder; files inside it are recorded relative to it.
  explicit NameSession(const QString& workFolder, QObject* parent = nullptr);

  NameDocument& document() { return document_; }
  const NameDocument& document() const { return document_; }

  const QString& workFolder() const { return workFolder_; }
  // RulesPath: the Rules folder of the work folder, ending in a separator.
  const QString& rulesPath() const { return rulesPath_; }

  const QString& caption() const { return caption_; }
  void setCaption(const QString& caption);
  // The document's name as the caption shows it, "Untitled" when the caption names no file.
  QString documentName() const;
  const QString& output() const { return output_; }
  void setOutput(const QString& output);
  LengthFilter filter() const { return filter_; }
  void setFilter(LengthFilter filter);

  // The full path that Save writes (the file dialog's FileName): the file start-up opened, or the
  // one last chosen; empty when there is none.
  const QString& currentFile() const { return currentFile_; }

  // A fresh batch in the output, drawn with the document's learned style when it has one; a batch
  // short of 20 names is announced by batchShortfall.
  void GenerateNames();
  // Loads the file a last-file record names. Throws WyrdlingError; the document stays as it was
  // unless some of the file was read.
  void LoadNameFile(const QString& record);
  // Writes the document to fullPath and records it. Throws WyrdlingError.
  void SaveNameFile(const QString& fullPath);
  // The question the window asks before a save onto a file that was read only in part.
  QString replacePartlyReadQuestion(const QString& path) const;

  // Asks whether to put back the earlier content of file (shown) that a save which did not finish
  // kept in spare; true for yes. Asked as the file is opened; without it, the user is told instead.
  using RestoreQuestion = std::function<bool(const QString& file, const QString& spare)>;
  void setRestoreQuestion(RestoreQuestion ask) { askRestore_ = std::move(ask); }

  // The sample name files shipped with the program. Start-up falls back on their sample, read-only,
  // when the work folder has none and cannot be written.
  void setBundledRules(const QString& folder) { bundledRules_ = folder; }

  // Start-up: the recorded file, else the work folder's sample, else the shipped sample read-only
  // (when the work folder cannot be written), else an empty document; then a batch.
  void Form_Load();
  // New, after its prompt: answer is what the user typed, empty when nothing. False when there was
  // no answer: then nothing changes.
  bool newFile(const QString& answer);
  // choosePath shows the file dialog; it throws when cancelled, which changes nothing.
  void open(const std::function<QString()>& choosePath);
  // Opens a file the user named outside the window (on the command line); a failure is told as
  // start-up failures are, among the notices.
  void openGiven(const QString& path);
  // mayReplace is asked before a save onto a file that was not read whole (partlyReadFile): false
  // ends the save as a cancel does, the file untouched; without a question such a save never happens.
  using ReplaceQuestion = std::function<bool(const QString& path)>;
  void save(const ReplaceQuestion& mayReplace = {});
  void saveAs(const std::function<QString()>& choosePath, const ReplaceQuestion& mayReplace = {});

  // The file an Open read only in part, whose name the document still bears: empty when there is
  // none. Saving onto it replaces what was not read.
  const QString& partlyReadFile() const { return partlyReadFile_; }
  // Whether a command that drops the document should ask to save it: it changed, or it holds only
  // part of its file.
  bool hasUnsavedChanges() const { return document_.isModified() || !partlyReadFile_.isEmpty(); }

  // What the user should be told once and has not been yet; empty when nothing.
  QStringList takeNotices() { return std::exchange(notices_, {}); }

signals:
  void captionChanged(const QString& caption);
  void outputChanged(const QString& output);
  void filterChanged(LengthFilter filter);
  void batchShortfall(const BatchResult& batch);

private:
  // How the caption and New's header name a full path: inside the work folder, the part after
  // RulesPath; elsewhere the whole native path.
  QString shownName(const QString& fullPath) const;
  void emptyDocument();
  // Throws DialogCancelled when path is the file read only in part and the user will not replace it.
  void confirmReplacing(const QString& path, const ReplaceQuestion& mayReplace) const;
  void recordLastFile(const QString& record);
  // Before a file is read: a save of it that did not finish is told, and its earlier content put
  // back when the user wants it.
  void offerUnfinishedSave(const QString& path);
  // A sample, or an empty document when none will load; true when one loaded.
  bool loadSampleOrEmpty();
  // The shipped sample, when the work folder cannot be written; true when it loaded.
  bool loadShippedSampleReadOnly();

  QString workFolder_;
  QString rulesPath_;
  NameDocument document_;
  QString caption_;
  QString output_;
  LengthFilter filter_ = LengthFilter::None;
  QString currentFile_;
  QString bundledRules_;
  // A file that was opened read-only: Save refuses to write it.
  QString readOnlyFile_;
  QString partlyReadFile_;
  ClockSeededRandom random_;
  std::optional<NameMaker> maker_;  // the document's lists and style, ready to draw from
  // The file just loaded, whose style is told of when damaged as the next batch reads it.
  QString loadedFileToCheck_;
  QStringList notices_;
  RestoreQuestion askRestore_;
  bool recordFailureTold_ = false;
};

}  // namespace wyrdling
