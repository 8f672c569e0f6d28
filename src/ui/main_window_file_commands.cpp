// The main window's load handler and the File commands New, Open, Save and Save As.
#include <QDir>

#include "common/program_info.h"
#include "common/wyrdling_error.h"
#include "namefile/last_file_record.h"
#include "namefile/name_file.h"
#include "ui/entry_box.h"
#include "ui/error_report.h"
#include "ui/main_window.h"
#include "ui/public_vars.h"
#include "ui/user_dialogs.h"

namespace {

QString captionFor(const QString& name) { return program_info::kTitle + QStringLiteral(" : ") + name; }

QString sampleFile() {
  const QString separator = QDir::separator();
  return separator + QStringLiteral("Rules") + separator + QStringLiteral("Rules.nam");
}

}  // namespace

void frmWyrdling::Form_Load() {
  document_.setCaption(program_info::kTitle);
  QString recorded;
  try {
    recorded = readLastFileRecord(programFolder_);
    LoadNameFile(document_, programFolder_, recorded);
  } catch (const WyrdlingError& error) {
    const bool sampleLoaded = loadSampleOrEmpty();
    // No record means a first start; a recorded file that would not load is worth telling.
    if (!recorded.isEmpty()) {
      startupNotice_ = QStringLiteral("The last name file used, %1, could not be opened:\n%2\n\n%3")
                           .arg(QDir::toNativeSeparators(programFolder_ + recorded), error.description(),
                                sampleLoaded ? QStringLiteral("The sample name file was opened instead.")
                                             : QStringLiteral("The sample name file could not be opened either."));
    }
  }
  GenerateNames();
}

bool frmWyrdling::loadSampleOrEmpty() {
  try {
    LoadNameFile(document_, programFolder_, sampleFile());
    return true;
  } catch (const WyrdlingError&) {
    document_.setCaption(program_info::kTitle);
    for (NamePart part : kNameParts) document_.clearList(part);
    document_.setHeader(QString());
    return false;
  }
}

void frmWyrdling::showStartupNotice() {
  if (startupNotice_.isEmpty()) return;
  const QString notice = std::exchange(startupNotice_, QString());
  dialogs_.showMessage(this, program_info::kTitle, notice, MessageIcon::Exclamation);
}

void frmWyrdling::setCaptionFromRulesPath() {
  document_.setCaption(captionFor(CommonDialog1.FileName.mid(basPublicVar::RulesPath.size())));
}

void frmWyrdling::mnuFileNew_Click() {
  QString answer = dialogs_.askText(this, program_info::kTitle, QStringLiteral("File Name ?"));
  if (!answer.isEmpty()) {
    answer += QStringLiteral(".nam");
    CommonDialog1.FileName = CommonDialog1.InitDir + answer;
    setCaptionFromRulesPath();
  }
  for (NamePart part : kNameParts) document_.clearList(part);
  document_.setOutput(QString());
  document_.setHeader(QString());
  document_.setHeader(CommonDialog1.FileName.mid(basPublicVar::RulesPath.size()));
  txtFirst->setFocus();
}

void frmWyrdling::runFileCommand(const QString& handlerName, const std::function<void()>& steps) {
  try {
    steps();
  } catch (const WyrdlingError& error) {
    if (error.number() == static_cast<int>(ErrorNumber::DialogCancelled)) return;
    basErrors::ReportError(error, handlerName, dialogs_, this);
  }
}

void frmWyrdling::mnuFileOpen_Click() {
  runFileCommand(QStringLiteral("mnuFileOpen"), [this] {
    CommonDialog1.FileName.clear();
    CommonDialog1.ShowOpen(dialogs_, this);
    LoadNameFile(document_, programFolder_, CommonDialog1.FileName.mid(programFolder_.size()));
    GenerateNames();
  });
}

void frmWyrdling::mnuFileSave_Click() {
  runFileCommand(QStringLiteral("mnuFileSave"),
                 [this] { SaveNameFile(document_, programFolder_, CommonDialog1.FileName); });
}

void frmWyrdling::mnuFileSaveAs_Click() {
  runFileCommand(QStringLiteral("mnuFileSaveAs"), [this] {
    CommonDialog1.FileName.clear();
    CommonDialog1.ShowSave(dialogs_, this);
    SaveNameFile(document_, programFolder_, CommonDialog1.FileName);
    setCaptionFromRulesPath();
  });
}
