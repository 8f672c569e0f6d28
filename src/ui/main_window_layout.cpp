// The main window's controls and menus: positions in twips, colours, fonts, tab order, captions.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextDocument>

#include "fonts.h"
#include "ui/entry_box.h"
#include "ui/length_filter_menu.h"
#include "ui/main_window.h"
#include "ui/part_list_box.h"
#include "ui/part_list_model.h"
#include "ui/text_box.h"

namespace wyrdling {

namespace {

// The output box's margin around its text, in pixels.
constexpr int kBatchMargin = 2;

// White text on black, by palette rather than style sheet so the scroll bars keep the desktop's look.
void paintWhiteOnBlack(QWidget* box) {
  // Only Base and Text change on a copy of the box's own palette, so the other colour roles stay
  // as the style gave them.
  QPalette colours = box->palette();
  colours.setColor(QPalette::Base, Qt::black);
  colours.setColor(QPalette::Text, Qt::white);
  box->setPalette(colours);
}

// Names a control of the client area and puts it in its place; geometry in twips.
template <typename Widget>
Widget* placed(FormWindow& window, Widget* widget, const QString& name, QRect twips, const QString& accessibleName) {
  // The object name is what lookups by name find, such as txtGenName; an empty accessible name, as
  // headings pass, leaves a screen reader to read the control's own text.
  widget->setObjectName(name);
  window.place(widget, twips);
  widget->setAccessibleName(accessibleName);
  return widget;
}

// Entry boxes share one row from 1920 to 2295 twips, each 1215 wide; at 96 dots per inch twips()
// makes that 81 by 25 pixels.
EntryBox* entryBox(FormWindow& window, const QString& name, int left, const QString& accessibleName) {
  auto* box = placed(window, new EntryBox(name, window.clientArea()), name, QRect(left, 1920, 1215, 375),
                     accessibleName);
  paintWhiteOnBlack(box);
  return box;
}

// The model is parented to its list, so it goes when the list goes; each list runs from 2400 to
// 6750 twips under its entry box.
PartListBox* listBox(FormWindow& window, const QString& name, int left, NameDocument& document, NamePart part,
                     const QString& accessibleName) {
  auto* list = placed(window, new PartListBox(window.clientArea()), name, QRect(left, 2400, 1215, 4350),
                      accessibleName);
  list->setModel(new PartListModel(document, part, list));
  paintWhiteOnBlack(list);
  return list;
}

// Headings sit from 1560 to 1815 twips, just above the entry boxes at 1920, centred over a column
// of the same width.
QLabel* heading(FormWindow& window, const QString& name, int left, const QString& caption) {
  auto* label = placed(window, new QLabel(caption, window.clientArea()), name, QRect(left, 1560, 1215, 255), QString());
  label->setAlignment(Qt::AlignCenter);
  window.setNamedFont(label, timesNewRomanFont(12, QFont::Bold));
  // White text and no background of its own, so the client area behind the heading shows through.
  label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
  label->setAttribute(Qt::WA_TranslucentBackground);
  return label;
}

// The object name lets a menu be found by name, as controls are.
QMenu* menu(QMenuBar* bar, const QString& name, const QString& caption) {
  QMenu* added = bar->addMenu(caption);
  added->setObjectName(name);
  return added;
}

// The desktop's own keys for a standard command; where it has none (a plain X11 desktop has none for
// Save As, Windows none for Exit), the keys most desktops use.
QList<QKeySequence> standardKeys(QKeySequence::StandardKey command, const QKeySequence& common) {
  // keyBindings gives an empty list where the desktop binds nothing; then the one common key
  // stands in, e.g. Ctrl+Shift+S for Save As.
  const QList<QKeySequence> keys = QKeySequence::keyBindings(command);
  return keys.isEmpty() ? QList<QKeySequence>{common} : keys;
}

// The caption's & marks the access key; the object name is the handle for lookups.
QAction* item(QMenu* menu, const QString& name, const QString& caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  return action;
}

}  // namespace

// Lays out three columns 1440 twips apart, at 120, 1560 and 3000, each a heading, an entry box and
// a list, then the button and two text boxes. Enter in an entry box and a removal asked in a list
// go to that column's own handler.
void frmWyrdling::createControls() {
  txtFirst = entryBox(*this, QStringLiteral("txtFirst"), 120, tr("First"));
  txtMid = entryBox(*this, QStringLiteral("txtMid"), 1560, tr("Middle"));
  txtLast = entryBox(*this, QStringLiteral("txtLast"), 3000, tr("Last"));
  connect(txtFirst, &EntryBox::returnPressed, this, &frmWyrdling::txtFirst_KeyPress);
  connect(txtMid, &EntryBox::returnPressed, this, &frmWyrdling::txtMid_KeyPress);
  connect(txtLast, &EntryBox::returnPressed, this, &frmWyrdling::txtLast_KeyPress);
  // All three lists share the session's one document; each model shows only its part.
  NameDocument& document = session_.document();
  lstFirst = listBox(*this, QStringLiteral("lstFirst"), 120, document, NamePart::First, tr("First"));
  lstMid = listBox(*this, QStringLiteral("lstMid"), 1560, document, NamePart::Middle, tr("Middle"));
  lstLast = listBox(*this, QStringLiteral("lstLast"), 3000, document, NamePart::Last, tr("Last"));
  // removalAsked comes from a click or Delete, never from the selection merely moving, so the
  // handlers run only when the user asks.
  connect(lstFirst, &PartListBox::removalAsked, this, &frmWyrdling::lstFirst_Click);
  connect(lstMid, &PartListBox::removalAsked, this, &frmWyrdling::lstMid_Click);
  connect(lstLast, &PartListBox::removalAsked, this, &frmWyrdling::lstLast_Click);

  QWidget* client = clientArea();
  // The button takes a fourth column at 4440, 1440 past the third, on the entry boxes' row; 1815
  // wide, it ends at 6255, the header's right edge.
  cmdGenerate = placed(*this, new QPushButton(QStringLiteral("cmd&Generate"), client), QStringLiteral("cmdGenerate"),
                       QRect(4440, 1920, 1815, 375), QString());
  setNamedFont(cmdGenerate, timesNewRomanFont(9.75));
  // Enter presses the button while it has the focus; outside a dialog this makes it no default button.
  cmdGenerate->setAutoDefault(true);
  connect(cmdGenerate, &QPushButton::clicked, this, &frmWyrdling::cmdGenerate_Click);

  lblFirst = heading(*this, QStringLiteral("lblFirst"), 120, tr("First"));
  lblMid = heading(*this, QStringLiteral("lblMid"), 1560, tr("Middle"));
  lblLast = heading(*this, QStringLiteral("lblLast"), 3000, tr("Last"));

  // The header spans the window, 120 to 6255 twips across and 120 to 1455 down, ending above the
  // headings at 1560.
  txtHeader = placed(*this, new TextBox(client), QStringLiteral("txtHeader"), QRect(120, 120, 6135, 1335),
                     tr("Header"));
  // Always a vertical bar and never a horizontal one, so long lines wrap and the text width does
  // not change as lines are added.
  txtHeader->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtHeader->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  paintWhiteOnBlack(txtHeader);

  // Under the button with the lists' height; with no scroll bars at all, a whole batch must fit
  // its height to be seen.
  txtGenName = placed(*this, new TextBox(client), QStringLiteral("txtGenName"), QRect(4440, 2400, 1815, 4350),
                      tr("Names"));
  txtGenName->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  txtGenName->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A narrower margin than the box's own leaves room for the whole batch in the desktop's font.
  txtGenName->document()->setDocumentMargin(kBatchMargin);
  paintWhiteOnBlack(txtGenName);

  // Labels take no focus, so Tab runs through the boxes, lists and button in this order.
  QWidget* order[] = {txtFirst, txtMid, txtLast, lstFirst, lstMid, lstLast, cmdGenerate, txtHeader, txtGenName};
  // Pairwise setTabOrder calls chain the list: nine widgets take eight calls, and i + 1 < size
  // stops at the last pair.
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

void frmWyrdling::createMenus() {
  menuBar = new QMenuBar(this);
  menuBar->setObjectName(QStringLiteral("menuBar"));
  menuBar->setNativeMenuBar(false);  // the window's own bar, on every desktop

  // Captions go through tr while object names stay fixed, so lookups by name work in any language.
  QMenu* file = menu(menuBar, QStringLiteral("mnuFile"), tr("&File"));
  mnuFileNew = item(file, QStringLiteral("mnuFileNew"), tr("&New"));
  mnuFileOpen = item(file, QStringLiteral("mnuFileOpen"), tr("&Open"));
  mnuFileSave = item(file, QStringLiteral("mnuFileSave"), tr("&Save "));
  mnuFileSaveAs = item(file, QStringLiteral("mnuFileSaveAs"), tr("Sa&ve As"));
  mnuFileExit = item(file, QStringLiteral("mnuFileExit"), tr("E&xit"));
  // Named like the other entries, so the separator can be found too.
  file->addSeparator()->setObjectName(QStringLiteral("mnuSep1"));
  mnuGenerate = item(file, QStringLiteral("mnuGenerate"), tr("&Generate Names"));
  connect(mnuFileNew, &QAction::triggered, this, &frmWyrdling::mnuFileNew_Click);
  connect(mnuFileOpen, &QAction::triggered, this, &frmWyrdling::mnuFileOpen_Click);
  connect(mnuFileSave, &QAction::triggered, this, &frmWyrdling::mnuFileSave_Click);
  connect(mnuFileSaveAs, &QAction::triggered, this, &frmWyrdling::mnuFileSaveAs_Click);
  connect(mnuFileExit, &QAction::triggered, this, &frmWyrdling::mnuFileExit_Click);
  connect(mnuGenerate, &QAction::triggered, this, &frmWyrdling::mnuGenerate_Click);

  QMenu* settings = menu(menuBar, QStringLiteral("mnuSettings"), tr("Se&ttings"));
  // mnuSettings is indexed as kLengthFilterItems, so action i stands for item i's filter and
  // caption.
  for (std::size_t i = 0; i < kLengthFilterItems.size(); ++i) {
    mnuSettings[i] = item(settings, kLengthFilterItems[i].objectName, translatedCaption(kLengthFilterItems[i]));
    mnuSettings[i]->setCheckable(true);
    const LengthFilter filter = kLengthFilterItems[i].filter;
    // The filter is copied into the lambda on each pass, so every action keeps its own filter
    // after the loop ends.
    connect(mnuSettings[i], &QAction::triggered, this, [this, filter] { changeFilter(filter); });
  }

  QMenu* help = menu(menuBar, QStringLiteral("mnuHelp"), tr("&Help"));
  mnuHelpAbout = item(help, QStringLiteral("mnuHelpAbout"), tr("&About"));
  // Its object name differs from its caption; F1 below is bound to this entry, not to About.
  mnuAboutHelp = item(help, QStringLiteral("mnuAboutHelp"), tr("&Information"));
  mnuAboutRegister = item(help, QStringLiteral("mnuAboutRegister"), tr("&Register"));
  connect(mnuHelpAbout, &QAction::triggered, this, &frmWyrdling::mnuHelpAbout_Click);
  connect(mnuAboutHelp, &QAction::triggered, this, &frmWyrdling::mnuAboutHelp_Click);
  connect(mnuAboutRegister, &QAction::triggered, this, &frmWyrdling::mnuAboutRegister_Click);

  // Keys for the commands, which the menus show beside the captions.
  mnuFileNew->setShortcuts(standardKeys(QKeySequence::New, QKeySequence(QStringLiteral("Ctrl+N"))));
  mnuFileOpen->setShortcuts(standardKeys(QKeySequence::Open, QKeySequence(QStringLiteral("Ctrl+O"))));
  mnuFileSave->setShortcuts(standardKeys(QKeySequence::Save, QKeySequence(QStringLiteral("Ctrl+S"))));
  mnuFileSaveAs->setShortcuts(standardKeys(QKeySequence::SaveAs, QKeySequence(QStringLiteral("Ctrl+Shift+S"))));
  mnuFileExit->setShortcuts(standardKeys(QKeySequence::Quit, QKeySequence(QStringLiteral("Ctrl+Q"))));
  // No standard key exists for generating, so F5 is set directly on every desktop.
  mnuGenerate->setShortcut(QKeySequence(Qt::Key_F5));
  mnuAboutHelp->setShortcuts(standardKeys(QKeySequence::HelpContents, QKeySequence(Qt::Key_F1)));

  // Installed once every menu, connection and key is in place.
  setMenuBar(menuBar);
}

}  // namespace wyrdling
