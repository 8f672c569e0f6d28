// The About, Information and Register windows: texts, geometry, keys, single instances and the
// texts that Information and Register set again on every activation.
#include "app/information/information_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <tuple>

#include "app/information/about_window.h"
#include "app/information/information_texts.h"
#include "scripted_starter.h"
#include "support/qt_printing.h"
#include "support/scripted_dialogs.h"
#include "ui/distributor.h"
#include "ui/form_window.h"

namespace wyrdling {

namespace {

using Open = void (InformationWindows::*)();

// The texts use CR LF line breaks; the help text is split on this to count its lines.
const QString kCrLf = QStringLiteral("\r\n");

// Builds " To:" followed by one line per postal address line, each indented three spaces after a
// CR LF; with five address lines the label holds six lines.
QString expectedAddress() {
  QString address = QStringLiteral(" To:");
  for (const QString& line : distributor::kPostalAddress) address += QStringLiteral("\r\n   ") + line;
  return address;
}

class InformationWindowsTest : public ::testing::Test {
protected:
  // Closes every FormWindow, then delivers the pending deferred deletions. Closing schedules a
  // window's deletion instead of deleting it at once, as deleted() relies on, so nothing survives
  // into the next test.
  void TearDown() override {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (qobject_cast<FormWindow*>(window)) window->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Counts visible windows only, so a window that is closed but not yet deleted is ignored.
  static QList<QWidget*> visibleWindows(const QString& name) {
    QList<QWidget*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->objectName() == name && window->isVisible()) found << window;
    }
    return found;
  }

  // Opens the window through the Help menu's entry and waits until it is the active window.
  QWidget* openActive(Open open, const QString& name) {
    (windows.*open)();
    // No window or more than one gives nullptr, so the caller's assertion fails; this also checks
    // that each entry keeps a single instance.
    const QList<QWidget*> found = visibleWindows(name);
    if (found.size() != 1) return nullptr;
    // nullptr too if the window never becomes active within the wait.
    return QTest::qWaitForWindowActive(found[0]) ? found[0] : nullptr;
  }

  // Asks for activation and waits for it; false means the window never became active.
  static bool activate(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
  }

  // Deletions are deferred, so they are delivered first; only then does the QPointer reliably read
  // null for a window that closed.
  static bool deleted(const QPointer<QWidget>& window) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window.isNull();
  }

  ScriptedDialogs dialogs;
  ScriptedStarter starter;
  // Declared after dialogs and starter because members are built in declaration order and this
  // object is given both.
  InformationWindows windows{dialogs, starter};
};

struct TextCase {
  const char* name;
  Open open;
  const char* window;
  const char* control;  // empty for the caption
  QString text;
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class WindowTextTest : public InformationWindowsTest, public ::testing::WithParamInterface<TextCase> {};

// An empty control name means the caption is compared instead of a label.
TEST_P(WindowTextTest, ShowsTheText) {
  const TextCase& c = GetParam();
  QWidget* window = openActive(c.open, QString::fromLatin1(c.window));
  ASSERT_NE(window, nullptr);
  if (*c.control == '\0') {
    EXPECT_EQ(window->windowTitle(), c.text);
  } else {
    auto* label = window->findChild<QLabel*>(QString::fromLatin1(c.control));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), c.text);
  }
}

// Each case is named by its name field through the lambda, so a failure names the window text at
// fault.
INSTANTIATE_TEST_SUITE_P(
    Texts, WindowTextTest,
    ::testing::Values(
        TextCase{"AboutCaption", &InformationWindows::openAbout, "frmAbout", "", QStringLiteral("About Wyrdling")},
        TextCase{"AboutTitle", &InformationWindows::openAbout, "frmAbout", "lblTitle", QStringLiteral("Wyrdling")},
        TextCase{"AboutVersion", &InformationWindows::openAbout, "frmAbout", "lblVersion",
                 QStringLiteral("Version 3.1.5")},
        TextCase{"AboutDescription", &InformationWindows::openAbout, "frmAbout", "lblDescription",
                 QStringLiteral("A Wyrdling to create random fantasy names for use in role playing games or any "
                                "other time you need a secret password or fictious name.")},
        TextCase{"AboutWarning", &InformationWindows::openAbout, "frmAbout", "lblWarning",
                 QStringLiteral("Warning:\r\nThe use of this program is strictly for entertainment purposes "
                                "only.Should any personal injury or electronic injury occur while running or "
                                "attempting to run this program,the author assumes absolutely no responsibility "
                                "whatsoever.")},
        TextCase{"HelpCaption", &InformationWindows::openHelp, "frmHelp", "", QStringLiteral("Wyrdling Help")},
        TextCase{"HelpText", &InformationWindows::openHelp, "frmHelp", "lblHelp", helpText()},
        TextCase{"RegisterCaption", &InformationWindows::openRegister, "frmRegister", "",
                 QStringLiteral("Wyrdling Register")},
        TextCase{"RegisterAppeal", &InformationWindows::openRegister, "frmRegister", "lblRegister",
                 QStringLiteral("If you like this program and you find it useful,\r\nsend money, lots of "
                                "money.\r\nEven a buck.")},
        TextCase{"RegisterAddress", &InformationWindows::openRegister, "frmRegister", "lblAddress", expectedAddress()},
        TextCase{"RegisterEmail", &InformationWindows::openRegister, "frmRegister", "lblEmail",
                 QStringLiteral("Comments or questions,\r\nE-mail me at:\r\n") + distributor::kSupportEmail}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InformationWindowsTest, HelpTextHasItsLinesAndParagraphsAndTheAddressFiveLines) {
  const QStringList lines = helpText().split(kCrLf);
  ASSERT_EQ(lines.size(), 28);
  for (int blank : {1, 3, 5, 7, 9, 11, 15, 19, 22, 25}) EXPECT_EQ(lines[blank], QString()) << "line " << blank + 1;
  EXPECT_EQ(lines.count(QString()), 10);
  EXPECT_EQ(lines.first(), QStringLiteral("To start, OPEN a name file, from the FILE menu."));
  EXPECT_TRUE(lines[10].contains(QStringLiteral("a list of 20 names."))) << lines[10].toStdString();
  EXPECT_EQ(lines[23], QString::fromUtf8(distributor::kThanksLine));
  EXPECT_EQ(lines.last(), QStringLiteral("Check it out."));
  EXPECT_EQ(distributor::kPostalAddress.size(), 5);
  EXPECT_TRUE(distributor::kSupportEmail.endsWith(QStringLiteral(".example")));
}

// The texts are set when the window is constructed, before it is ever shown.
TEST_F(InformationWindowsTest, AboutSetsItsTextsWhenLoadedBeforeItIsShown) {
  auto* about = new frmAbout(dialogs, starter);
  EXPECT_FALSE(about->isVisible());
  EXPECT_EQ(about->windowTitle(), QStringLiteral("About Wyrdling"));
  EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), QStringLiteral("Version 3.1.5"));
  delete about;
}

struct ControlPlace {
  const char* window;
  const char* control;
  QRect twipsGeometry;
};

// Sets a desktop font for the test; the windows are made with it.
class DesktopFontTest : public InformationWindowsTest, public ::testing::WithParamInterface<qreal> {
protected:
  // Runs before the test body opens any window, so every window is built with this point size.
  void SetUp() override {
    QFont font = QApplication::font();
    font.setPointSizeF(GetParam());
    QApplication::setFont(font);
  }
  // Windows are closed first, then the font taken before SetUp is restored for the next test.
  void TearDown() override {
    InformationWindowsTest::TearDown();
    QApplication::setFont(defaultFont_);
  }

private:
  // Member initialisers run in the constructor, before SetUp changes the font, so this holds the
  // original font.
  QFont defaultFont_ = QApplication::font();
};

// Each window keeps its layout's proportions at any desktop font. At a font small enough for every
// text, it has exactly the sizes its layout gives it (15 twips to a pixel).
class WindowGeometryTest : public DesktopFontTest {};

// layoutScale() turns twips into pixels for the current font. At 7 points it is exactly 15 twips a
// pixel: About's 5730 by 3555 twips gives 382 by 237 pixels.
TEST_P(WindowGeometryTest, WindowsAndControlsHaveTheirSizesAndPlaces) {
  windows.openAbout();
  windows.openHelp();
  windows.openRegister();
  const std::tuple<const char*, QSize, QSize> clientSizes[] = {{"frmAbout", {5730, 3555}, {382, 237}},
                                                               {"frmHelp", {7365, 6645}, {491, 443}},
                                                               {"frmRegister", {6030, 3690}, {402, 246}}};
  for (const auto& [name, twips, pixels] : clientSizes) {
    const QList<QWidget*> found = visibleWindows(QString::fromLatin1(name));
    ASSERT_EQ(found.size(), 1) << name;
    const LayoutScale& scale = static_cast<FormWindow*>(found[0])->layoutScale();
    EXPECT_EQ(found[0]->size(), scale.size(twips.width(), twips.height())) << name;
    // Only a font this small fits every text at the unscaled size; larger fonts are checked
    // against the scale alone.
    if (GetParam() <= 7) {
      EXPECT_EQ(found[0]->size(), pixels) << name;
    }
  }

  const ControlPlace places[] = {
      {"frmAbout", "cmdOK", {4245, 2625, 1260, 345}},         {"frmAbout", "cmdSysInfo", {4260, 3075, 1245, 345}},
      {"frmAbout", "lblTitle", {210, 240, 5325, 480}},        {"frmAbout", "lblVersion", {210, 780, 5325, 225}},
      {"frmAbout", "lblDescription", {210, 1125, 5325, 930}}, {"frmAbout", "lblWarning", {240, 1920, 3855, 1455}},
      {"frmHelp", "lblHelp", {120, 120, 7095, 6375}},         {"frmHelp", "OKButton", {5880, 6000, 1215, 375}},
      {"frmRegister", "lblRegister", {120, 120, 3855, 1455}}, {"frmRegister", "lblAddress", {4080, 120, 1815, 1455}},
      {"frmRegister", "lblEmail", {240, 2880, 2175, 615}},    {"frmRegister", "OKButton", {4680, 3120, 1215, 375}},
  };
  for (const ControlPlace& place : places) {
    auto* window = static_cast<FormWindow*>(visibleWindows(QString::fromLatin1(place.window)).value(0));
    auto* control = window->findChild<QWidget*>(QString::fromLatin1(place.control));
    ASSERT_NE(control, nullptr) << place.control;
    const QRect& t = place.twipsGeometry;
    // Control rectangles are scaled the same way. At 7 points, integer division gives cmdOK 4245,
    // 2625, 1260, 345 twips as 283, 175, 84, 23 pixels, and lblWarning's 1455 twips height as 97.
    EXPECT_EQ(control->geometry(), window->layoutScale().rect(t.x(), t.y(), t.width(), t.height()))
        << place.window << place.control;
    if (GetParam() <= 7) {
      EXPECT_EQ(control->geometry(), QRect(t.x() / 15, t.y() / 15, t.width() / 15, t.height() / 15))
          << place.window << place.control;
    }
  }
}

// 7 points covers the exact-pixel check, while 9 and 16 points cover only the proportional one.
INSTANTIATE_TEST_SUITE_P(DefaultFontSizes, WindowGeometryTest, ::testing::Values(7.0, 9.0, 16.0));

// White text with no filled background of its own, wrapped, shown as plain text and anchored
// top-left.
TEST_F(InformationWindowsTest, LabelsAreWhiteWordWrappedPlainText) {
  windows.openRegister();
  auto* label = visibleWindows(QStringLiteral("frmRegister")).value(0)->findChild<QLabel*>(QStringLiteral("lblEmail"));
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
  EXPECT_FALSE(label->autoFillBackground());
  EXPECT_TRUE(label->wordWrap());
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
  EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
}

// Every text fits its label whole, also where the system's default font is larger than the one the
// layout was made for.
class LabelFitTest : public DesktopFontTest {};

// Two checks per label: the wrapped text's height at the label's width fits its height, and no
// single word is wider than the label, since a wrap cannot split a word.
TEST_P(LabelFitTest, EveryTextFitsItsLabel) {
  const std::pair<Open, QString> entries[] = {{&InformationWindows::openAbout, QStringLiteral("frmAbout")},
                                              {&InformationWindows::openHelp, QStringLiteral("frmHelp")},
                                              {&InformationWindows::openRegister, QStringLiteral("frmRegister")}};
  for (const auto& [open, name] : entries) {
    QWidget* window = openActive(open, name);
    ASSERT_NE(window, nullptr) << name.toStdString();
    for (const QLabel* label : window->findChildren<QLabel*>()) {
      const QFontMetrics metrics(label->font());
      EXPECT_LE(label->heightForWidth(label->width()), label->height()) << label->objectName().toStdString();
      // Words are the text split on any run of whitespace, including the CR LF breaks, with empty
      // pieces dropped.
      for (const QString& word : label->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        EXPECT_LE(metrics.horizontalAdvance(word), label->width()) << word.toStdString();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(DefaultFontSizes, LabelFitTest, ::testing::Values(9.0, 12.0, 16.0));

// About and Register are parentless dialogs with a close button only. Help is a parentless plain
// window that can be minimised but not maximised.
TEST_F(InformationWindowsTest, TitleBarsAndOwners) {
  windows.openAbout();
  windows.openHelp();
  windows.openRegister();
  for (const char* name : {"frmAbout", "frmRegister"}) {
    QWidget* window = visibleWindows(QString::fromLatin1(name)).value(0);
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_EQ(window->windowType(), Qt::Dialog) << name;
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint)) << name;
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint)) << name;
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint)) << name;
    EXPECT_EQ(window->parentWidget(), nullptr) << name;
  }
  QWidget* help = visibleWindows(QStringLiteral("frmHelp")).value(0);
  EXPECT_EQ(help->windowType(), Qt::Window);
  EXPECT_TRUE(help->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(help->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(help->parentWidget(), nullptr);
}

// Help is activated in between, so the second openAbout must bring the existing About forward
// again, not create another.
TEST_F(InformationWindowsTest, OpeningTwiceKeepsOneWindowAndBringsItToTheFront) {
  QWidget* about = openActive(&InformationWindows::openAbout, QStringLiteral("frmAbout"));
  ASSERT_NE(about, nullptr);
  ASSERT_NE(openActive(&InformationWindows::openHelp, QStringLiteral("frmHelp")), nullptr);

  windows.openAbout();
  EXPECT_EQ(visibleWindows(QStringLiteral("frmAbout")), QList<QWidget*>{about});
  EXPECT_TRUE(QTest::qWaitForWindowActive(about));
}

// Opening Help while it is minimised restores that same window.
TEST_F(InformationWindowsTest, MinimizedInformationWindowIsRestored) {
  QWidget* help = openActive(&InformationWindows::openHelp, QStringLiteral("frmHelp"));
  ASSERT_NE(help, nullptr);
  help->showMinimized();
  windows.openHelp();
  EXPECT_FALSE(help->isMinimized());
  EXPECT_EQ(visibleWindows(QStringLiteral("frmHelp")), QList<QWidget*>{help});
}

// Clicking the first push button found must close and delete the window. The next open then builds
// and shows a new window.
TEST_F(InformationWindowsTest, ClosedWindowIsMadeAfreshNextTime) {
  const std::pair<Open, QString> entries[] = {{&InformationWindows::openAbout, QStringLiteral("frmAbout")},
                                              {&InformationWindows::openHelp, QStringLiteral("frmHelp")},
                                              {&InformationWindows::openRegister, QStringLiteral("frmRegister")}};
  for (const auto& [open, name] : entries) {
    QPointer<QWidget> first = openActive(open, name);
    ASSERT_FALSE(first.isNull()) << name.toStdString();
    first->findChild<QPushButton*>()->click();
    EXPECT_TRUE(deleted(first)) << name.toStdString();

    (windows.*open)();
    EXPECT_EQ(visibleWindows(name).size(), 1) << name.toStdString();
  }
}

// The window was closed but not yet deleted when reopened. One visible window must remain after
// that deletion, so the one shown is not the window being deleted.
TEST_F(InformationWindowsTest, ClosingAndReopeningBeforeTheDeletionStillShowsAWindow) {
  windows.openRegister();
  QPointer<QWidget> closing = visibleWindows(QStringLiteral("frmRegister")).value(0);
  closing->close();
  windows.openRegister();
  EXPECT_EQ(visibleWindows(QStringLiteral("frmRegister")).size(), 1);
  EXPECT_TRUE(deleted(closing));
  EXPECT_EQ(visibleWindows(QStringLiteral("frmRegister")).size(), 1);
}

struct AboutKeyCase {
  const char* name;
  Qt::Key key;
  bool focusOnSysInfo;
  bool closes;
};

void PrintTo(const AboutKeyCase& c, std::ostream* out) { *out << c.name; }

class AboutKeyTest : public InformationWindowsTest, public ::testing::WithParamInterface<AboutKeyCase> {};

// Enter and Esc with focus on OK close About, and Esc on System Info closes it too. Enter on
// System Info runs that button instead and leaves the window open.
TEST_P(AboutKeyTest, EnterAndEscPressOkUnlessEnterIsOnSystemInfo) {
  const AboutKeyCase& c = GetParam();
  QPointer<QWidget> about = openActive(&InformationWindows::openAbout, QStringLiteral("frmAbout"));
  ASSERT_FALSE(about.isNull());
  // OK holds the focus when About opens, so an Enter with no Tab presses OK.
  EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("cmdOK"));
  if (c.focusOnSysInfo) about->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->setFocus();

  // The key goes to whichever widget has the focus, as a user's key would.
  QTest::keyClick(QApplication::focusWidget(), c.key);

  EXPECT_EQ(deleted(about), c.closes);
  // System Info ran: nothing here names a tool to start, so it says it is unavailable.
  EXPECT_EQ(dialogs.messages.size(), c.closes ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Keys, AboutKeyTest,
                         ::testing::Values(AboutKeyCase{"EnterOnOk", Qt::Key_Return, false, true},
                                           AboutKeyCase{"KeypadEnterOnOk", Qt::Key_Enter, false, true},
                                           AboutKeyCase{"EscOnOk", Qt::Key_Escape, false, true},
                                           AboutKeyCase{"EscOnSystemInfo", Qt::Key_Escape, true, true},
                                           AboutKeyCase{"EnterOnSystemInfo", Qt::Key_Return, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Tab cycles only between the two buttons, OK first.
TEST_F(InformationWindowsTest, AboutTabOrderIsOkThenSystemInfo) {
  QWidget* about = openActive(&InformationWindows::openAbout, QStringLiteral("frmAbout"));
  ASSERT_NE(about, nullptr);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("cmdSysInfo"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("cmdOK"));
}

// OK is the only control that takes focus, so Tab leaves it there. Esc is ignored and the window
// stays, while Return presses OK and the window is deleted.
TEST_F(InformationWindowsTest, InformationAndRegisterKeepTheFocusOnOkEnterPressesItEscDoesNothing) {
  const std::pair<Open, QString> entries[] = {{&InformationWindows::openHelp, QStringLiteral("frmHelp")},
                                              {&InformationWindows::openRegister, QStringLiteral("frmRegister")}};
  for (const auto& [open, name] : entries) {
    QPointer<QWidget> window = openActive(open, name);
    ASSERT_FALSE(window.isNull()) << name.toStdString();
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("OKButton"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("OKButton"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(deleted(window)) << name.toStdString();
    EXPECT_TRUE(window->isVisible());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(deleted(window)) << name.toStdString();
  }
}

// Register was opened last, so Help is no longer active and activating it is a new activation.
TEST_F(InformationWindowsTest, InformationAndRegisterSetTheirTextsAgainOnEveryActivation) {
  QWidget* help = openActive(&InformationWindows::openHelp, QStringLiteral("frmHelp"));
  QWidget* reg = openActive(&InformationWindows::openRegister, QStringLiteral("frmRegister"));
  ASSERT_NE(help, nullptr);
  ASSERT_NE(reg, nullptr);
  auto* lblHelp = help->findChild<QLabel*>(QStringLiteral("lblHelp"));
  auto* lblEmail = reg->findChild<QLabel*>(QStringLiteral("lblEmail"));

  // Title and text are overwritten so the check can show that activation set them again.
  help->setWindowTitle(QStringLiteral("changed"));
  lblHelp->setText(QStringLiteral("changed"));
  ASSERT_TRUE(activate(help));
  EXPECT_EQ(help->windowTitle(), QStringLiteral("Wyrdling Help"));
  EXPECT_EQ(lblHelp->text(), helpText());

  reg->setWindowTitle(QStringLiteral("changed"));
  lblEmail->setText(QStringLiteral("changed"));
  ASSERT_TRUE(activate(reg));
  EXPECT_EQ(reg->windowTitle(), QStringLiteral("Wyrdling Register"));
  EXPECT_EQ(lblEmail->text(),
            QStringLiteral("Comments or questions,\r\nE-mail me at:\r\n") + distributor::kSupportEmail);
}

// After a detour to Help, About is activated again but its changed title stays, because its texts
// are set only when it is loaded.
TEST_F(InformationWindowsTest, AboutSetsItsTextsOnlyWhenLoaded) {
  QWidget* about = openActive(&InformationWindows::openAbout, QStringLiteral("frmAbout"));
  ASSERT_NE(about, nullptr);
  auto* lblTitle = about->findChild<QLabel*>(QStringLiteral("lblTitle"));
  lblTitle->setText(QStringLiteral("changed"));
  ASSERT_NE(openActive(&InformationWindows::openHelp, QStringLiteral("frmHelp")), nullptr);
  ASSERT_TRUE(activate(about));
  EXPECT_EQ(lblTitle->text(), QStringLiteral("changed"));
}

}  // namespace

}  // namespace wyrdling
