// Rules that hold for every control of every window: a screen reader reads what each shows, and at
// the default fonts desktops use (9 to 16 points) every text fits its control whole, none is drawn
// smaller than the desktop's font, and the window keeps its layout's proportions.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "program_windows.h"
#include "support/qt_printing.h"
#include "wyrdling/name_file.h"

namespace wyrdling {

namespace {

QString withoutAccessKeyMarks(QString caption) {
  return caption.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
}

std::string nameOf(const QWidget* control) {
  return (control->window()->objectName() + "." + control->objectName()).toStdString();
}

// The controls a user reads or works with: labels, buttons, entry boxes, text boxes and lists.
QList<QWidget*> controlsOf(const FormWindow* window) {
  QList<QWidget*> found;
  for (QWidget* widget : window->clientArea()->findChildren<QWidget*>()) {
    if (qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
        qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QAbstractItemView*>(widget)) {
      found << widget;
    }
  }
  return found;
}

// The text a control shows, as the user sees it.
QString shownText(const QWidget* control) {
  if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(control)) return withoutAccessKeyMarks(button->text());
  if (auto* box = qobject_cast<const QLineEdit*>(control)) return box->text();
  if (auto* box = qobject_cast<const QPlainTextEdit*>(control)) return box->toPlainText();
  return QString();
}

TEST(EveryWindow, ScreenReadersReadWhatEachControlShows) {
  ProgramWindows windows;
  int checked = 0;
  for (const FormWindow* window : windows.all()) {
    for (QWidget* control : controlsOf(window)) {
      SCOPED_TRACE(nameOf(control));
      QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
      ASSERT_NE(spoken, nullptr);
      const QString name = spoken->text(QAccessible::Name);
      const QString description = spoken->text(QAccessible::Description);
      EXPECT_FALSE(name.isEmpty() && !shownText(control).isEmpty()) << "no name";
      if (qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control)) {
        // Its name is its text, whole, line breaks and all.
        EXPECT_EQ(name, shownText(control));
      } else {
        // A box is named (by the heading above it where there is one) and its value is its text.
        EXPECT_FALSE(name.isEmpty());
        if (!qobject_cast<QAbstractItemView*>(control)) {
          EXPECT_EQ(spoken->text(QAccessible::Value), shownText(control));
        }
      }
      // A description says something the name does not.
      EXPECT_TRUE(description.isEmpty() || description != name) << description.toStdString();
      ++checked;
    }
  }
  EXPECT_GT(checked, 20);
}

// The faces and sizes the layouts name, each at its size as laid out.
struct NamedFace {
  const char* window;
  const char* control;
  qreal points;
};

const NamedFace kNamedFaces[] = {
    {"frmSplash", "lblProductName", 18},  {"frmSplash", "lblPlatform", 9.75}, {"frmSplash", "lblVersion", 9.75},
    {"frmSplash", "lblCompany", 8.25},    {"frmSplash", "lblCopyright", 8.25}, {"frmWyrdling", "lblFirst", 12},
    {"frmWyrdling", "lblMid", 12},        {"frmWyrdling", "lblLast", 12},      {"frmWyrdling", "cmdGenerate", 9.75},
    {"frmAbout", "lblTitle", 14.25},
};

const NamedFace* namedFace(const QWidget* control) {
  for (const NamedFace& face : kNamedFaces) {
    if (control->window()->objectName() == QLatin1String(face.window) &&
        control->objectName() == QLatin1String(face.control)) {
      return &face;
    }
  }
  return nullptr;
}

// How many times larger than its layout a window is drawn: its width against its width in twips.
qreal growthOf(const FormWindow* window) {
  const std::pair<const char*, int> layoutWidths[] = {
      {"frmSplash", 8970}, {"frmWyrdling", 6390}, {"frmAbout", 5730}, {"frmHelp", 7365}, {"frmRegister", 6030}};
  for (const auto& [name, twips] : layoutWidths) {
    if (window->objectName() == QLatin1String(name)) return window->clientArea()->width() * 15.0 / twips;
  }
  ADD_FAILURE() << "no layout width for " << window->objectName().toStdString();
  return 0;
}

// The windows at this default font size.
class FitTest : public testing::TestWithParam<qreal> {
protected:
  void SetUp() override {
    QFont font = QApplication::font();
    font.setPointSizeF(GetParam());
    QApplication::setFont(font);
  }
  void TearDown() override { QApplication::setFont(defaultFont_); }

private:
  QFont defaultFont_ = QApplication::font();
};

TEST_P(FitTest, EveryTextFitsItsControl) {
  ProgramWindows windows;
  for (const FormWindow* window : windows.all()) {
    for (QWidget* control : controlsOf(window)) {
      SCOPED_TRACE(nameOf(control));
      EXPECT_TRUE(window->clientArea()->rect().contains(control->geometry()));
      const QFontMetrics metrics(control->font());
      if (auto* label = qobject_cast<QLabel*>(control)) {
        // A wrapping label needs room for whole lines; a one-line label for the letters themselves.
        const QRect needed = label->wordWrap() ? metrics.boundingRect(label->contentsRect(),
                                                                      Qt::TextWordWrap | label->alignment(), label->text())
                                               : metrics.tightBoundingRect(label->text());
        EXPECT_LE(needed.right(), label->contentsRect().right()) << label->text().toStdString();
        EXPECT_LE(needed.height(), label->contentsRect().height()) << label->text().toStdString();
      } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        // The caption keeps clear of the button's edges.
        EXPECT_LE(metrics.horizontalAdvance(shownText(button)) + 8, button->width()) << shownText(button).toStdString();
        EXPECT_LE(metrics.height() + 4, button->height());
      } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
        EXPECT_LE(box->sizeHint().height(), box->height());
      }
    }
  }
}

// A large desktop font is read at its own size: the window grows instead, and the faces the layout
// names grow with it.
TEST_P(FitTest, NoTextIsSmallerThanTheDesktopFontAndNamedFacesGrowWithTheWindow) {
  const qreal desktopPoints = QApplication::font().pointSizeF();
  ProgramWindows windows;
  for (const FormWindow* window : windows.all()) {
    SCOPED_TRACE(window->objectName().toStdString());
    const qreal growth = growthOf(window);
    // Pixels are whole, so a window may come out up to a pixel smaller than its exact growth. Beyond
    // the font's own scale a window grows only as far as its texts need.
    const qreal fontScale = std::max(1.0, desktopPoints / 9);
    EXPECT_GE(growth, fontScale - 0.01);
    EXPECT_LE(growth, fontScale * 1.2);
    for (QWidget* control : controlsOf(window)) {
      SCOPED_TRACE(nameOf(control));
      const qreal points = QFontInfo(control->font()).pointSizeF();
      if (const NamedFace* face = namedFace(control)) {
        EXPECT_NEAR(control->font().pointSizeF() / face->points, growth, 0.01);
      } else {
        EXPECT_DOUBLE_EQ(points, QFontInfo(QApplication::font()).pointSizeF());
      }
    }
  }
}

// The output box shows a whole batch: the last of 20 names stands clear of the bottom edge.
TEST_P(FitTest, TheOutputBoxShowsTwentyNamesWhole) {
  ProgramWindows windows;
  auto* output = windows.all()[1]->findChild<QPlainTextEdit*>("txtGenName");
  ASSERT_NE(output, nullptr);
  output->setPlainText(QStringList(20, QStringLiteral("Thorgrimbold")).join('\n'));
  QTextCursor end = output->textCursor();
  end.movePosition(QTextCursor::End);
  output->setTextCursor(end);
  output->moveCursor(QTextCursor::Start);  // the box shows its top, as after a new batch
  const QRect lastLine = output->cursorRect(end);
  EXPECT_LE(lastLine.bottom() + output->document()->documentMargin(), output->viewport()->height())
      << "last line ends at " << lastLine.bottom() << " of " << output->viewport()->height();
  EXPECT_EQ(output->verticalScrollBar()->maximum(), 0) << "the box can scroll, so a name is hidden";
}

// Every part of the bundled name files shows whole in its list, beside the list's scroll bar.
TEST_P(FitTest, BundledPartsShowWholeInTheLists) {
  QStringList parts;
  const QDir rules(QStringLiteral(WYRDLING_RULES_DIR));
  for (const QString& name : rules.entryList({QStringLiteral("*.nam")}, QDir::Files)) {
    const NameFile file = readNameFile(rules.filePath(name));
    for (const NamePart part : kNameParts) parts << file.list(part).entries();
  }
  ASSERT_GT(parts.size(), 100);

  ProgramWindows windows;
  auto* main = static_cast<frmWyrdling*>(windows.all()[1]);
  for (const NamePart part : kNameParts) main->document().setEntries(part, parts);
  for (const char* name : {"lstFirst", "lstMid", "lstLast"}) {
    auto* list = main->findChild<QAbstractItemView*>(QString::fromLatin1(name));
    ASSERT_NE(list, nullptr) << name;
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->verticalScrollBar()->isVisible(); })) << name;
    // An entry's text keeps the style's margin on either side.
    const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    const QFontMetrics metrics(list->font());
    for (const QString& part : parts) {
      EXPECT_LE(metrics.horizontalAdvance(part) + margins, list->viewport()->width()) << name << " " << part.toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(DefaultFontSizes, FitTest, testing::Values(9.0, 10.0, 11.0, 12.0, 14.0, 16.0));

}  // namespace

}  // namespace wyrdling
