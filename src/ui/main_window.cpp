/*
 * Runs the main window as a view over a NameSession. The constructor paints the client area black,
 * builds the controls and menus, then calls showSession. showSession binds the caption, boxes and
 * filter check marks to the session's signals and writes edits back from the editable boxes. Each
 * button click, Enter in an entry box, click in a list and menu item becomes a session call. Where
 * a question or warning is needed, it goes through UserDialogs. Form_Activate resets the texts and
 * grows the window until the desktop font fits.
 */
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <iterator>

#include "wyrdling/count_text.h"
#include "programs/program_info.h"
#include "ui/entry_box.h"
#include "ui/length_filter_menu.h"
#include "ui/part_list_box.h"
#include "ui/text_box.h"
#include "ui/text_fit.h"
#include "ui/user_dialogs.h"
#include "wyrdling/error.h"

namespace wyrdling {

namespace {

// Pairs of a description and a pattern, parted by '|', in the form CommonDialog1.Filter takes:
// name files first, then text files, then all files.
const QString kDialogFilter = QStringLiteral("(*.nam)|*.nam|(*.txt)|*.txt|(*.*)|*.*");

// How the user knows a filter: its menu caption and what it means.
QString filterDescription(LengthFilter filter) {
  const LengthFilterItem* item = lengthFilterItem(filter);
  // None has no item in the table, so the message points to the Settings menu instead of naming a
  // filter.
  if (!item) return frmWyrdling::tr("of the Settings menu");
  // For Len8_10 in English this gives "8 > 10 Char" (8 to 10 characters).
  return frmWyrdling::tr("\"%1\" (%2)").arg(shownCaption(*item), translatedMeaning(*item));
}

}  // namespace

// By default endProgram_ ends the event loop with status 0.
frmWyrdling::frmWyrdling(UserDialogs& dialogs, const QString& workFolder, QWidget* parent)
    : FormWindow(QStringLiteral("frmWyrdling"), QSize(6390, 6855), QStringLiteral(":/pictures/main.gif"), parent,
                 Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                     Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      dialogs_(dialogs),
      session_(workFolder),
      endProgram_([] { QCoreApplication::exit(0); }) {
  // Black behind the picture only: the menu bar keeps the desktop's own colours.
  clientArea()->setAutoFillBackground(true);
  QPalette background = clientArea()->palette();
  background.setColor(QPalette::Window, Qt::black);
  clientArea()->setPalette(background);

  // showSession reads txtHeader, txtGenName and mnuSettings, which start as nullptr, so controls
  // and menus must be built first.
  createControls();
  createMenus();
  showSession();
  CommonDialog1.InitDir = session_.rulesPath();
  // Yes is the default, so pressing Enter puts the earlier content back.
  session_.setRestoreQuestion([this](const QString& file, const QString& spare) {
    return dialogs_.askYesNo(this, program_info::kTitle,
                             tr("A save of %1 did not finish, so the file may be damaged. Its earlier content "
                                "is kept in %2.\n\nPut the earlier content back?")
                                 .arg(file, spare),
                             DefaultAnswer::Yes);
  });
}

frmWyrdling::~frmWyrdling() = default;

// Keeps the window's caption, boxes and check marks in step with the session, both ways for the
// editable boxes.
void frmWyrdling::showSession() {
  NameDocument& document = session_.document();
  setWindowTitle(session_.caption());
  txtHeader->setCrLfText(document.header());
  txtGenName->setCrLfText(session_.output());
  // The values above fill the boxes once; these connections carry every later change.
  connect(&session_, &NameSession::captionChanged, this, &QWidget::setWindowTitle);
  connect(&document, &NameDocument::headerChanged, txtHeader, &TextBox::setCrLfText);
  connect(&session_, &NameSession::outputChanged, txtGenName, &TextBox::setCrLfText);
  connect(txtHeader, &TextBox::textChanged, this, [this] { session_.document().setHeader(txtHeader->crLfText()); });
  connect(txtGenName, &TextBox::textChanged, this, [this] { session_.setOutput(txtGenName->crLfText()); });
  connect(&session_, &NameSession::filterChanged, this, [this](LengthFilter filter) {
    for (std::size_t i = 0; i < kLengthFilterItems.size(); ++i) {
      // Only the item whose filter matches is checked. None matches no item, so it clears all four
      // marks.
      mnuSettings[i]->setChecked(kLengthFilterItems[i].filter == filter);
    }
  });
  connect(&session_, &NameSession::batchShortfall, this, &frmWyrdling::reportBatchShortfall);
}

void frmWyrdling::Form_Activate() {
  // This runs on every activation as well as the first showing. Each return to this window
  // therefore empties the three entry boxes, along with any text typed but not yet added.
  cmdGenerate->setText(tr("&Generate Names"));
  lblFirst->setText(tr("First"));
  lblMid->setText(tr("Middle"));
  lblLast->setText(tr("Last"));
  txtFirst->setText(QString());
  txtLast->setText(QString());
  txtMid->setText(QString());
  CommonDialog1.CancelError = true;
  CommonDialog1.Filter = kDialogFilter;
  // Growing stops once textsFit holds, or once the window reaches three times the desktop's scale.
  growToFit([this] { return textsFit(); });
}

bool frmWyrdling::textsFit() const {
  const EntryBox* entries[] = {txtFirst, txtMid, txtLast};
  // Each of the three entry boxes must pass entryTextFits, and the output box must show kBatchSize
  // lines at once.
  return std::all_of(std::begin(entries), std::end(entries), entryTextFits) && linesFit(txtGenName, kBatchSize);
}

void frmWyrdling::GenerateNames() { session_.GenerateNames(); }

void frmWyrdling::reportBatchShortfall(const BatchResult& batch) {
  const QString filter = filterDescription(session_.filter());
  // Unattainable means no name from these lists can pass the filter. Any other shortfall reports
  // batch.accepted out of kBatchSize.
  const QString text =
      batch.outcome == BatchOutcome::Unattainable
          ? tr("No name made from these lists can pass the length filter %1, so no names were "
               "made.\n\nAdd longer or shorter parts to the lists, or choose another length in the "
               "Settings menu.")
                .arg(filter)
          : tr("Only %1 of %2 names passed the length filter %3: these lists rarely make names of "
               "that length.\n\nAdd parts of other lengths, or choose another length in the "
               "Settings menu.")
                .arg(batch.accepted)
                .arg(kBatchSize)
                .arg(filter);
  dialogs_.showMessage(this, program_info::kTitle, text, MessageIcon::Exclamation);
}

void frmWyrdling::cmdGenerate_Click() { GenerateNames(); }
void frmWyrdling::mnuGenerate_Click() { GenerateNames(); }

void frmWyrdling::changeFilter(LengthFilter clicked) {
  // Through toggledFilter, clicking the checked item clears the filter, and the check marks then
  // follow through filterChanged.
  session_.setFilter(toggledFilter(session_.filter(), clicked));
}


void frmWyrdling::addEntryOnEnter(NamePart part, EntryBox* box) {
  try {
    // Any WyrdlingError from addEntry is reported as a full list.
    session_.document().addEntry(part, box->text());
  } catch (const WyrdlingError&) {
    // A full list keeps the typed text in the box, so nothing is lost.
    dialogs_.showMessage(this, program_info::kTitle,
                         tr("This list is full: it holds %1 entries, the most a list can hold.\n\n"
                            "Delete an entry before adding another.")
                             .arg(countText(PartList::kMaxEntries)),
                         MessageIcon::Exclamation);
    return;
  }
  // The box is emptied and focused again only after a successful add, so the next entry can be
  // typed at once.
  box->setText(QString());
  box->setFocus();
}

void frmWyrdling::txtFirst_KeyPress() { addEntryOnEnter(NamePart::First, txtFirst); }
void frmWyrdling::txtMid_KeyPress() { addEntryOnEnter(NamePart::Middle, txtMid); }
void frmWyrdling::txtLast_KeyPress() { addEntryOnEnter(NamePart::Last, txtLast); }

void frmWyrdling::deleteSelectedEntry(NamePart part, PartListBox* list) {
  const int position = list->currentIndex().row();
  // row() is -1 when no entry is selected, and then nothing is asked.
  if (position < 0) return;
  // No is the default: Enter typed by a user who did not see the question keeps the entry.
  if (dialogs_.askYesNo(this, tr("Delete"), tr("Delete Selected text ?"), DefaultAnswer::No)) {
    session_.document().removeEntry(part, position);
  }
}

void frmWyrdling::lstFirst_Click() { deleteSelectedEntry(NamePart::First, lstFirst); }
void frmWyrdling::lstMid_Click() { deleteSelectedEntry(NamePart::Middle, lstMid); }
void frmWyrdling::lstLast_Click() { deleteSelectedEntry(NamePart::Last, lstLast); }

void frmWyrdling::mnuFileExit_Click() {
  // Exit asks the same unsaved-changes question as the close box. Cancel, or a save that fails,
  // keeps the program running.
  if (mayDropDocument()) endProgram_();
}

void frmWyrdling::closeEvent(QCloseEvent* event) {
  if (mayDropDocument()) {
    FormWindow::closeEvent(event);
  } else {
    // Ignoring the event keeps the window open.
    event->ignore();
  }
}

void frmWyrdling::mnuHelpAbout_Click() {
  // Each help command is optional: if it is unset, its menu item does nothing.
  if (helpCommands_.about) helpCommands_.about();
}
void frmWyrdling::mnuAboutHelp_Click() {
  if (helpCommands_.information) helpCommands_.information();
}
void frmWyrdling::mnuAboutRegister_Click() {
  if (helpCommands_.registration) helpCommands_.registration();
}

}  // namespace wyrdling
