// frmWyrdling, the main window: a thin view of the document (header, three part lists with their
// entry boxes, Generate Names, the output box) with the File, Settings and Help menus.
#pragma once

#include <QString>
#include <functional>

#include "generator/name_batch.h"
#include "generator/random_source.h"
#include "namefile/name_document.h"
#include "ui/common_dialog.h"
#include "ui/form_window.h"

class EntryBox;
class PartListBox;
class PartListModel;
class QAction;
class QLabel;
class QMenuBar;
class QPushButton;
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

  frmWyrdling(UserDialogs& dialogs, const QString& programFolder, QWidget* parent = nullptr);
  ~frmWyrdling() override;

  NameDocument& document() { return document_; }

  void setHelpCommands(HelpCommands commands) { helpCommands_ = std::move(commands); }
  // How Exit ends the program; tests replace it.
  void setEndProgram(std::function<void()> endProgram) { endProgram_ = std::move(endProgram); }

  CommonDialog CommonDialog1;

  // Reads the last-file record, loads that file and makes a first batch, before the window shows.
  void Form_Load();
  // Tells the user, once, when the recorded name file could not be opened at start-up.
  void showStartupNotice();
  void GenerateNames();

  void cmdGenerate_Click();
  void mnuGenerate_Click();
  void mnuSettingsLess8_Click();
  void mnuSettingsGr8_Click();
  void mnuSettings8_10_Click();
  void mnuSettings8_12_Click();
  void txtFirst_KeyPress(int KeyAscii);
  void txtMid_KeyPress(int KeyAscii);
  void txtLast_KeyPress(int KeyAscii);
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

protected:
  void Form_Activate() override;

private:
  void createControls();
  void createMenus();
  void showDocument();
  void changeFilter(LengthFilter clicked);
  void addEntryOnEnter(NamePart part, EntryBox* box, int KeyAscii);
  void deleteSelectedEntry(NamePart part, PartListBox* list);
  void reportBatchShortfall(const BatchResult& batch);
  // Runs a file command's steps; a cancel ends it silently, any other failure is reported.
  void runFileCommand(const QString& handlerName, const std::function<void()>& steps);
  void setCaptionFromRulesPath();
  // The bundled sample, or an empty document when even that will not load; true when it loaded.
  bool loadSampleOrEmpty();

  UserDialogs& dialogs_;
  QString programFolder_;
  NameDocument document_;
  ClockSeededRandom random_;
  HelpCommands helpCommands_;
  std::function<void()> endProgram_;
  QString startupNotice_;

public:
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
  QAction* mnuSettingsLess8 = nullptr;
  QAction* mnuSettingsGr8 = nullptr;
  QAction* mnuSettings8_10 = nullptr;
  QAction* mnuSettings8_12 = nullptr;
  QAction* mnuHelpAbout = nullptr;
  QAction* mnuAboutHelp = nullptr;
  QAction* mnuAboutRegister = nullptr;
};
