#include "session/name_session.h"

#include <QDir>
#include <QFileInfo>

#include "programs/program_folders.h"
#include "programs/program_info.h"
#include "session/last_file_record.h"
#include "session/record_paths.h"
#include "wyrdling/error.h"
#include "wyrdling/file_access.h"
#include "wyrdling/name_file.h"
#include "wyrdling/names.h"

namespace wyrdling {

namespace {

QString captionPrefix() { return program_info::kTitle + QStringLiteral(" : "); }
QString captionFor(const QString& name) { return captionPrefix() + name; }

const QString kSampleName = QStringLiteral("Rules.nam");

// How a record of the work folder begins for a file in its Rules folder: "\Rules\".
QString rulesRecordPrefix() {
  const QString separator = QDir::separator();
  return separator + kRulesFolder + separator;
}

QString sampleRecord() { return rulesRecordPrefix() + kSampleName; }

}  // namespace

NameSession::NameSession(const QString& workFolder, QObject* parent)
    : QObject(parent),
      workFolder_(workFolder),
      rulesPath_(rulesPathFor(workFolder)),
      caption_(QStringLiteral("MyApp")) {
  // The lists and the style are made ready to draw from once, and again after the lists change.
  const auto listsChanged = [this] { maker_.reset(); };
  connect(&document_, &NameDocument::entryInserted, this, listsChanged);
  connect(&document_, &NameDocument::entryRemoved, this, listsChanged);
  connect(&document_, &NameDocument::listReset, this, listsChanged);
}

void NameSession::setCaption(const QString& caption) {
  caption_ = caption;
  emit captionChanged(caption_);
}

QString NameSession::documentName() const {
  const QString name = caption_.startsWith(captionPrefix()) ? caption_.mid(captionPrefix().size()) : QString();
  return name.isEmpty() ? tr("Untitled") : name;
}

void NameSession::setOutput(const QString& output) {
  output_ = output;
  emit outputChanged(output_);
}

void NameSession::setFilter(LengthFilter filter) {
  filter_ = filter;
  emit filterChanged(filter_);
}

void NameSession::GenerateNames() {
  if (!maker_) {
    maker_.emplace(document_.value());
    // Told for the file just loaded, not again when its lists are edited.
    if (!loadedFileToCheck_.isEmpty() && maker_->styleDamaged()) {
      notices_ << tr("The learned style in %1 is damaged (edited by hand, or cut short), so names are drawn "
                     "with what could be read of it.")
                      .arg(loadedFileToCheck_);
    }
    loadedFileToCheck_.clear();
  }
  const BatchResult batch = maker_->batch(lengthRange(filter_), random_);
  setOutput(batch.text);
  if (batch.outcome != BatchOutcome::Complete) emit batchShortfall(batch);
}

QString NameSession::shownName(const QString& fullPath) const {
  if (fullPath.isEmpty() || isInsideFolder(workFolder_, fullPath)) return fullPath.mid(rulesPath_.size());
  return QDir::toNativeSeparators(fullPath);
}

void NameSession::LoadNameFile(const QString& record) {
  const QString path = pathOfRecord(workFolder_, record);
  const QString caption =
      // A relative record loses as many characters as the Rules folder's prefix has, whatever it names,
      // so a file in the Rules folder is captioned by its bare name.
      captionFor(isAbsoluteRecord(record) ? QDir::toNativeSeparators(path) : record.mid(rulesRecordPrefix().size()));
  offerUnfinishedSave(path);
  NameFile file;
  try {
    file = readNameFile(path);
  } catch (const NameFileReadPartly& partly) {
    // The user sees what was read, with the report of where it stopped. Copied first: running out
    // of memory there leaves the window as it was.
    NameFile partial = partly.partial();
    setCaption(caption);
    document_.replace(std::move(partial));
    throw;
  }
  setCaption(caption);
  document_.replace(std::move(file));
  partlyReadFile_.clear();
  loadedFileToCheck_ = QDir::toNativeSeparators(path);
  recordLastFile(record);
}

void NameSession::offerUnfinishedSave(const QString& path) {
  const std::optional<QString> spare = unfinishedSaveCopy(path);
  if (!spare) return;
  const QString shown = QDir::toNativeSeparators(path);
  if (!askRestore_ || !askRestore_(shown, *spare)) {
    notices_ << tr("A save of %1 did not finish, so the file may be damaged. Its earlier content is kept in %2.")
                    .arg(shown, *spare);
    return;
  }
  try {
    restoreUnfinishedSave(path);
  } catch (const WyrdlingError& error) {
    notices_ << tr("The earlier content of %1 could not be put back:\n%2\n\nIt is still kept in %3.")
                    .arg(shown, error.description(), *spare);
  }
}

void NameSession::SaveNameFile(const QString& fullPath) {
  writeNameFile(fullPath, document_.value());
  document_.setSaved();
  partlyReadFile_.clear();  // the file now holds what is shown
  recordLastFile(recordFor(workFolder_, fullPath));
}

void NameSession::recordLastFile(const QString& record) {
  try {
    writeLastFileRecord(workFolder_, record);
  } catch (const WyrdlingError& error) {
    // The file itself was read or written; only the next start-up will not reopen it.
    if (recordFailureTold_) return;
    recordFailureTold_ = true;
    notices_ << tr("Wyrdling could not note the last name file used in %1:\n%2\n\n"
                   "Your name file is not affected, but the next start will not open it by itself.")
                    .arg(QDir::toNativeSeparators(lastFileRecordPath(workFolder_)), error.description());
  }
}

void NameSession::Form_Load() {
  setCaption(program_info::kTitle);
  QString recorded;
  try {
    recorded = readLastFileRecord(workFolder_);
    LoadNameFile(recorded);
    currentFile_ = pathOfRecord(workFolder_, recorded);  // Save writes the file start-up opened
  } catch (const WyrdlingError& error) {
    const bool sampleLoaded = loadSampleOrEmpty();
    // No record means a first start; a recorded file that would not load is worth telling.
    if (!recorded.isEmpty()) {
      notices_.prepend(tr("The last name file used, %1, could not be opened:\n%2\n\n%3")
                           .arg(pathOfRecord(workFolder_, recorded), error.description(),
                                sampleLoaded ? tr("The sample name file was opened instead.")
                                             : tr("The sample name file could not be opened either.")));
    }
  }
  GenerateNames();
}

bool NameSession::loadSampleOrEmpty() {
  try {
    LoadNameFile(sampleRecord());
    currentFile_ = pathOfRecord(workFolder_, sampleRecord());
    return true;
  } catch (const WyrdlingError&) {
    if (loadShippedSampleReadOnly()) return true;
    setCaption(program_info::kTitle);
    currentFile_.clear();
    emptyDocument();
    return false;
  }
}

bool NameSession::loadShippedSampleReadOnly() {
  // Only where the user can keep no file of their own: elsewhere the empty document is theirs to fill.
  if (bundledRules_.isEmpty() || canWriteIn(workFolder_)) return false;
  const QString sample = QDir::toNativeSeparators(QDir(bundledRules_).filePath(kSampleName));
  try {
    document_.replace(readNameFile(sample));
  } catch (const WyrdlingError&) {
    return false;
  }
  setCaption(captionFor(sample));
  currentFile_ = sample;
  readOnlyFile_ = sample;
  // This says all there is to say about the work folder, the last-file record included.
  recordFailureTold_ = true;
  notices_ << tr("Wyrdling cannot write in %1, the folder for your own name files, so the sample name "
                 "file was opened read-only.\n\n"
                 "To keep your changes, use Save As and choose a folder you can write.")
                  .arg(QDir::toNativeSeparators(workFolder_));
  return true;
}

void NameSession::emptyDocument() {
  document_.replace(NameFile());
  partlyReadFile_.clear();
  setOutput(QString());
}

bool NameSession::newFile(const QString& answer) {
  if (answer.isEmpty()) return false;  // no name, or the prompt cancelled
  currentFile_ = rulesPath_ + answer + QStringLiteral(".nam");
  setCaption(captionFor(shownName(currentFile_)));
  NameFile fresh;
  fresh.header = shownName(currentFile_);
  document_.replace(std::move(fresh));
  partlyReadFile_.clear();
  setOutput(QString());
  return true;
}

void NameSession::open(const std::function<QString()>& choosePath) {
  const QString chosen = choosePath();  // a cancel changes nothing
  try {
    LoadNameFile(recordFor(workFolder_, chosen));
  } catch (const NameFileReadPartly&) {
    currentFile_ = chosen;  // the document shows what was read of the chosen file
    partlyReadFile_ = chosen;
    throw;
  }
  // Any other failure (a numbered error, no memory left) read nothing: the document is still the
  // earlier file's, and Save goes on writing that file.
  currentFile_ = chosen;
  GenerateNames();
}

void NameSession::openGiven(const QString& path) {
  try {
    open([&path] { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); });
  } catch (const WyrdlingError& error) {
    notices_ << tr("The name file %1 could not be opened:\n%2")
                    .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), error.description());
  }
}

QString NameSession::replacePartlyReadQuestion(const QString& path) const {
  return tr("%1 was not read whole: Wyrdling stopped at an error and shows only what it read.\n\n"
            "Saving replaces the whole file with what is shown, and the rest of it is lost. Save anyway?")
      .arg(QDir::toNativeSeparators(path));
}

void NameSession::confirmReplacing(const QString& path, const ReplaceQuestion& mayReplace) const {
  if (partlyReadFile_.isEmpty()) return;
  // The same file by another spelling (a link, a relative path) counts too.
  const bool sameFile = path == partlyReadFile_ || (QFileInfo::exists(path) && QFileInfo(path) == QFileInfo(partlyReadFile_));
  if (sameFile && !(mayReplace && mayReplace(path))) throw WyrdlingError(ErrorNumber::DialogCancelled);
}

void NameSession::save(const ReplaceQuestion& mayReplace) {
  if (!readOnlyFile_.isEmpty() && currentFile_ == readOnlyFile_) {
    throw WyrdlingError(ErrorNumber::PermissionDenied,
                        tr("%1 was opened read-only; use Save As and choose a folder you can write")
                            .arg(currentFile_));
  }
  confirmReplacing(currentFile_, mayReplace);
  SaveNameFile(currentFile_);
}

void NameSession::saveAs(const std::function<QString()>& choosePath, const ReplaceQuestion& mayReplace) {
  const QString chosen = choosePath();
  confirmReplacing(chosen, mayReplace);
  // A cancel or a failed save leaves the current file as it was, so Save goes on writing the file
  // the caption names.
  SaveNameFile(chosen);
  currentFile_ = chosen;
  setCaption(captionFor(shownName(currentFile_)));
}

}  // namespace wyrdling
