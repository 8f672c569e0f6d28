// frmWyrdling, the main window: a thin view of the session (header, three part lists with their
// entry boxes, Generate Names, the output box) with the File, Settings and Help menus. Tests find
// its controls by objectName.
#pragma once

#include <QString>
#include <array>
#include <functional>

#include "ui/common_dialog.h"
#include "ui/form_window.h"
#include "ui/length_filter_menu.h"
#include "session/name_session.h"
#include "wyrdling/length_filter.h"
#include "wyrdling/name_batch.h"

class QAction;
class QLabel;
class QMenuBar;
class QPushButton;

namespace wyrdling {

class EntryBox;
class PartListBox;
class PartListModel;
class TextBox;
class UserDialogs;

class frmWyrdling : public FormWindow {
  Q_OBJECT

public:
  struct HelpCommands {
    std::function<void()> about;
    std::function<void()> information;
    std::function<void()> registration;
  };

  // workFolder holds the last-file record and the Rules folder the file dialogs start in.
  frmWyrdling(UserDialogs& dialogs, const QString& workFolder, QWidget* parent = nullptr);
  ~frmWyrdling() override;

  NameSession& session() { return session_; }
  NameDocument& document() { return session_.document(); }

  void setHelpCommands(HelpCommands commands) { helpCommands_ = std::move(commands); }
  // How Exit ends the program; tests replace it.
  void setEndProgram(std::function<void()> endProgram) { endProgram_ = std::move(endProgram); }

  CommonDialog CommonDialog1;

  // Reads the last-file record, loads that file and makes a first batch, before the window shows.
  void Form_Load();
  // A name file given on the command line, opened once the window shows, as Open opens a file.
  void setFileToOpen(const QString& path) { fileToOpen_ = path; }
  // Once the window shows: tells what start-up could not do (a recorded name file that would not
  // open), then opens the file given on the command line.
  void finishStartup();
  void GenerateNames();

protected:
  void Form_Activate() override;
  // Closing by the close box asks about unsaved changes, as Exit does.
  void closeEvent(QCloseEvent* event) override;

private:
  // The controls' and menu items' handlers, each connected where its control is made.
  void cmdGenerate_Click();
  void mnuGenerate_Click();
  // Enter in an entry box.
  void txtFirst_KeyPress();
  void txtMid_KeyPress();
  void txtLast_KeyPress();
  void lstFirst_Click();
  void lstMid_Click();
  void lstLast_Click();
  void mnuFileNew_Click();
  void mnuFileOpen_Click();
  void mnuFileSave_Click();
  void mnuFileSaveAs_Click();
  void mnuFileExit_Click();
  void mnuHelpAbout_Click();
  void mnuAboutHelp_Click();
  void mnuAboutRegister_Click();

  void createControls();
  void createMenus();
  // Whether the desktop font has room: a line in each entry box and a whole batch of names. The
  // headings and the button have faces of their own, which grow with the window.
  bool textsFit() const;
  void showSession();
  void changeFilter(LengthFilter clicked);
  void addEntryOnEnter(NamePart part, EntryBox* box);
  void deleteSelectedEntry(NamePart part, PartListBox* list);
  void reportBatchShortfall(const BatchResult& batch);
  // Runs a file command's steps; a cancel ends it silently, any other failure is reported. Either
  // way, what the session has to tell follows.
  void runFileCommand(const QString& handlerName, const std::function<void()>& steps);
  // Before a command drops the document: asks whether to save changes, if there are any. True when
  // the command may go on (no changes, saved, or the user chose not to save).
  bool mayDropDocument();
  // Before a save onto a file that was not read whole: true when the user lets it replace the file.
  bool mayReplacePartlyRead(const QString& path);
  void showNotices();

  UserDialogs& dialogs_;
  NameSession session_;
  HelpCommands helpCommands_;
  std::function<void()> endProgram_;
  QString fileToOpen_;

  // The controls and menu items, named as the program knows them.
  EntryBox* txtFirst = nullptr;
  EntryBox* txtMid = nullptr;
  EntryBox* txtLast = nullptr;
  PartListBox* lstFirst = nullptr;
  PartListBox* lstMid = nullptr;
  PartListBox* lstLast = nullptr;
  QPushButton* cmdGenerate = nullptr;
  QLabel* lblFirst = nullptr;
  QLabel* lblMid = nullptr;
  QLabel* lblLast = nullptr;
  TextBox* txtHeader = nullptr;
  TextBox* txtGenName = nullptr;
  QMenuBar* menuBar = nullptr;
  QAction* mnuFileNew = nullptr;
  QAction* mnuFileOpen = nullptr;
  QAction* mnuFileSave = nullptr;
  QAction* mnuFileSaveAs = nullptr;
  QAction* mnuFileExit = nullptr;
  QAction* mnuGenerate = nullptr;
  // The four length filters' items, in the order of kLengthFilterItems.
  std::array<QAction*, kLengthFilterItems.size()> mnuSettings{};
  QAction* mnuHelpAbout = nullptr;
  QAction* mnuAboutHelp = nullptr;
  QAction* mnuAboutRegister = nullptr;
};

}  // namespace wyrdling
