// The main window's load handler, the File commands New, Open, Save and Save As, and the question
// about unsaved changes: the window asks the user, the session applies the commands' rules.
#include <new>

#include "programs/program_info.h"
#include "ui/entry_box.h"
#include "ui/error_report.h"
#include "ui/main_window.h"
#include "ui/user_dialogs.h"
#include "wyrdling/error.h"

namespace wyrdling {

void frmWyrdling::Form_Load() { session_.Form_Load(); }

void frmWyrdling::finishStartup() {
  // Notices left by Form_Load are shown first. The command-line file is then opened once and its
  // own notices follow. std::exchange empties fileToOpen_, so a second call opens nothing.
  showNotices();
  if (fileToOpen_.isEmpty()) return;
  session_.openGiven(std::exchange(fileToOpen_, QString()));
  showNotices();
}

void frmWyrdling::showNotices() {
  // Each notice the session has gathered is shown in its own message box, in order.
  for (const QString& notice : session_.takeNotices()) {
    dialogs_.showMessage(this, program_info::kTitle, notice, MessageIcon::Exclamation);
  }
}

bool frmWyrdling::mayDropDocument() {
  if (!session_.hasUnsavedChanges()) return true;
  const QString question = tr("Save changes to %1?").arg(session_.documentName());
  switch (dialogs_.askSaveChanges(this, program_info::kTitle, question)) {
    case SaveAnswer::No:
      return true;
    case SaveAnswer::Cancel:
      return false;
    case SaveAnswer::Yes:
      break;
  }
  // Yes saves through Save As when the document has no file yet, and through Save otherwise.
  if (session_.currentFile().isEmpty()) {
    mnuFileSaveAs_Click();
  } else {
    mnuFileSave_Click();
  }
  return !session_.hasUnsavedChanges();  // a save that failed or was cancelled has been told, and stops the command
}

void frmWyrdling::mnuFileNew_Click() {
  if (!mayDropDocument()) return;
  // Focus moves to the first entry box only when newFile accepts the typed answer. The session
  // decides what a cancelled or empty answer does.
  if (session_.newFile(dialogs_.askText(this, program_info::kTitle, tr("File Name ?")))) {
    txtFirst->setFocus();
  }
}

void frmWyrdling::runFileCommand(const QString& handlerName, const std::function<void()>& steps) {
  try {
    steps();
  } catch (const WyrdlingError& error) {
    // A cancelled dialog ends the command without a message. Any other WyrdlingError is reported
    // under the handler's name.
    if (error.number() != static_cast<int>(ErrorNumber::DialogCancelled)) {
      basErrors::ReportError(error, handlerName, dialogs_, this);
    }
  } catch (const std::bad_alloc&) {
    // Running out of memory is reported as an OutOfMemory error under the same handler name.
    basErrors::ReportError(WyrdlingError(ErrorNumber::OutOfMemory), handlerName, dialogs_, this);
  }
  showNotices();
}

void frmWyrdling::mnuFileOpen_Click() {
  // The unsaved-changes question runs outside the trap, so Cancel there ends Open before the file
  // dialog appears.
  if (!mayDropDocument()) return;
  runFileCommand(QStringLiteral("mnuFileOpen"),
                 [this] { session_.open([this] { return CommonDialog1.ShowOpen(dialogs_, this); }); });
}

bool frmWyrdling::mayReplacePartlyRead(const QString& path) {
  // No is the default, so pressing Enter leaves the partly read file as it is.
  return dialogs_.askYesNo(this, program_info::kTitle, session_.replacePartlyReadQuestion(path), DefaultAnswer::No);
}

void frmWyrdling::mnuFileSave_Click() {
  runFileCommand(QStringLiteral("mnuFileSave"),
                 [this] { session_.save([this](const QString& path) { return mayReplacePartlyRead(path); }); });
}

void frmWyrdling::mnuFileSaveAs_Click() {
  runFileCommand(QStringLiteral("mnuFileSaveAs"), [this] {
    session_.saveAs([this] { return CommonDialog1.ShowSave(dialogs_, this); },
                    [this](const QString& path) { return mayReplacePartlyRead(path); });
  });
}

}  // namespace wyrdling
