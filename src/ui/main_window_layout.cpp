// The main window's controls and menus: positions in twips, colours, fonts, tab order, captions.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "fonts.h"
#include "ui/entry_box.h"
#include "ui/font_fit.h"
#include "ui/main_window.h"
#include "ui/part_list_box.h"
#include "ui/part_list_model.h"
#include "ui/text_box.h"
#include "ui/twips.h"

namespace {

// Output names a batch holds; the output box shows them all without scrolling.
constexpr int kBatchLines = 20;

// White text on black, by palette rather than style sheet so the scroll bars keep the desktop's look.
void paintWhiteOnBlack(QWidget* box) {
  QPalette colours = box->palette();
  colours.setColor(QPalette::Base, Qt::black);
  colours.setColor(QPalette::Text, Qt::white);
  box->setPalette(colours);
}

template <typename Widget>
Widget* place(Widget* widget, const QString& name, QRect geometry, const QString& accessibleName) {
  widget->setObjectName(name);
  widget->setGeometry(geometry);
  widget->setAccessibleName(accessibleName);
  return widget;
}

EntryBox* entryBox(QWidget* parent, const QString& name, int left, const QString& accessibleName) {
  auto* box = place(new EntryBox(name, parent), name, twipsRect(left, 1920, 1215, 375), accessibleName);
  paintWhiteOnBlack(box);
  return box;
}

PartListBox* listBox(QWidget* parent, const QString& name, int left, NameDocument& document, NamePart part,
                     const QString& accessibleName) {
  auto* list = place(new PartListBox(parent), name, twipsRect(left, 2400, 1215, 4350), accessibleName);
  list->setModel(new PartListModel(document, part, list));
  paintWhiteOnBlack(list);
  return list;
}

QLabel* heading(QWidget* parent, const QString& name, int left, const QString& caption) {
  auto* label = place(new QLabel(caption, parent), name, twipsRect(left, 1560, 1215, 255), QString());
  label->setAlignment(Qt::AlignCenter);
  label->setFont(timesNewRomanFont(12, QFont::Bold));
  label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
  label->setAttribute(Qt::WA_TranslucentBackground);
  return label;
}

QMenu* menu(QMenuBar* bar, const QString& name, const QString& caption) {
  QMenu* added = bar->addMenu(caption);
  added->setObjectName(name);
  return added;
}

QAction* item(QMenu* menu, const QString& name, const QString& caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  return action;
}

}  // namespace

void frmWyrdling::createControls() {
  QWidget* client = clientArea();
  txtFirst = entryBox(client, QStringLiteral("txtFirst"), 120, QStringLiteral("First"));
  txtMid = entryBox(client, QStringLiteral("txtMid"), 1560, QStringLiteral("Middle"));
  txtLast = entryBox(client, QStringLiteral("txtLast"), 3000, QStringLiteral("Last"));
  NameDocument& document = session_.document();
  lstFirst = listBox(client, QStringLiteral("lstFirst"), 120, document, NamePart::First, QStringLiteral("First"));
  lstMid = listBox(client, QStringLiteral("lstMid"), 1560, document, NamePart::Middle, QStringLiteral("Middle"));
  lstLast = listBox(client, QStringLiteral("lstLast"), 3000, document, NamePart::Last, QStringLiteral("Last"));

  cmdGenerate = place(new QPushButton(QStringLiteral("cmd&Generate"), client), QStringLiteral("cmdGenerate"),
                      twipsRect(4440, 1920, 1815, 375), QString());
  cmdGenerate->setFont(timesNewRomanFont(9.75));
  // Enter presses the button while it has the focus; outside a dialog this makes it no default button.
  cmdGenerate->setAutoDefault(true);

  lblFirst = heading(client, QStringLiteral("lblFirst"), 120, QStringLiteral("First"));
  lblMid = heading(client, QStringLiteral("lblMid"), 1560, QStringLiteral("Middle"));
  lblLast = heading(client, QStringLiteral("lblLast"), 3000, QStringLiteral("Last"));

  txtHeader = place(new TextBox(client), QStringLiteral("txtHeader"), twipsRect(120, 120, 6135, 1335),
                    QStringLiteral("Header"));
  txtHeader->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtHeader->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  paintWhiteOnBlack(txtHeader);

  txtGenName = place(new TextBox(client), QStringLiteral("txtGenName"), twipsRect(4440, 2400, 1815, 4350),
                     QStringLiteral("Names"));
  txtGenName->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  txtGenName->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  paintWhiteOnBlack(txtGenName);

  fitEntryFont({txtFirst, txtMid, txtLast});
  fitLinesFont(txtGenName, kBatchLines);

  // Labels take no focus, so Tab runs through the boxes, lists and button in this order.
  QWidget* order[] = {txtFirst, txtMid, txtLast, lstFirst, lstMid, lstLast, cmdGenerate, txtHeader, txtGenName};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

void frmWyrdling::createMenus() {
  menuBar = new QMenuBar(this);
  menuBar->setObjectName(QStringLiteral("menuBar"));
  menuBar->setNativeMenuBar(false);  // the window's own bar, on every desktop

  QMenu* file = menu(menuBar, QStringLiteral("mnuFile"), QStringLiteral("&File"));
  mnuFileNew = item(file, QStringLiteral("mnuFileNew"), QStringLiteral("&New"));
  mnuFileOpen = item(file, QStringLiteral("mnuFileOpen"), QStringLiteral("&Open"));
  mnuFileSave = item(file, QStringLiteral("mnuFileSave"), QStringLiteral("&Save "));
  mnuFileSaveAs = item(file, QStringLiteral("mnuFileSaveAs"), QStringLiteral("Sa&ve As"));
  mnuFileExit = item(file, QStringLiteral("mnuFileExit"), QStringLiteral("E&xit"));
  file->addSeparator()->setObjectName(QStringLiteral("mnuSep1"));
  mnuGenerate = item(file, QStringLiteral("mnuGenerate"), QStringLiteral("&Generate Names"));

  QMenu* settings = menu(menuBar, QStringLiteral("mnuSettings"), QStringLiteral("Se&ttings"));
  for (std::size_t i = 0; i < kLengthFilters.size(); ++i) {
    mnuSettings[i] = item(settings, kLengthFilters[i].objectName, kLengthFilters[i].caption);
    mnuSettings[i]->setCheckable(true);
  }

  QMenu* help = menu(menuBar, QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
  mnuHelpAbout = item(help, QStringLiteral("mnuHelpAbout"), QStringLiteral("&About"));
  mnuAboutHelp = item(help, QStringLiteral("mnuAboutHelp"), QStringLiteral("&Information"));
  mnuAboutRegister = item(help, QStringLiteral("mnuAboutRegister"), QStringLiteral("&Register"));

  setMenuBar(menuBar);
}
