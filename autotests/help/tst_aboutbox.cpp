/*
 * Drives a live about box through its own controls and checks what it shows, which page a click on
 * the link hands over, and how the box closes. A recording opener stands in for the desktop's from
 * the first test to the last and collects the addresses. Its list is emptied before each test, and
 * afterwards the windows and the stored address are thrown away. The order matters: the address
 * setting has to be written before the first call that fetches the box.
 */
#include "helpsupport.h"
#include "support/stateprobe.h"
#include "support/controlprobe.h"

#include "help/aboutbox.h"
#include "pictures/pictures.h"
#include "platform/controls.h"
#include "support/recordingurlopener.h"
#include "support/scopedurlopener.h"
#include "platform/windowregistry.h"

#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <memory>

using namespace tq;

// The about box: icon, name, version, the link to the maker's web page and closing.
class TestAboutBox : public QObject {
    Q_OBJECT

    RecordingUrlOpener m_opener;
    // Held by pointer so that the replacement starts in initTestCase and ends in cleanupTestCase,
    // not with the object's own life. Declared after m_opener, it is also destroyed before the
    // opener it was given.
    std::unique_ptr<ScopedUrlOpener> m_useOpener;

    // Fetched anew at each use. After a close the next call gives a fresh box, which the Escape
    // test relies on.
    AboutBox* box() { return AboutBox::instance(); }
    StaticText& link() { return box()->staticText("StaticText2"); }
    // QSettings cannot be copied; returning the unnamed object works because C++17 builds it
    // directly in the caller. Each call makes a short-lived object for the same store.
    static QSettings settings() {
        return QSettings(QStringLiteral("TermoQuill"), QStringLiteral("TermoQuill"));
    }
    void clickOn(Control& c) {
        const QPoint middle = c.widget()->rect().center();
        QTest::mousePress(c.widget(), Qt::LeftButton, {}, middle);
        QTest::mouseRelease(c.widget(), Qt::LeftButton, {}, middle);
    }

private slots:
    void initTestCase() {
        // QStandardPaths answers with test locations only from this call on, so it comes before
        // anything that may look up a path.
        QStandardPaths::setTestModeEnabled(true);
        // An address left behind by a run that stopped before its cleanup would replace the
        // default that contents() expects.
        settings().remove(QStringLiteral("WebPageAddress"));
        m_useOpener = std::make_unique<ScopedUrlOpener>(m_opener);
    }
    void cleanupTestCase() { m_useOpener.reset(); }
    // Runs before each data row too, so every row counts its openings from zero.
    void init() { m_opener.opened.clear(); }
    void cleanup() {
        // Without this the next row would get the box already built, with the address it was built
        // under.
        WindowRegistry::discardAll();
        settings().remove(QStringLiteral("WebPageAddress"));
    }

    void contents() {
        AboutBox* b = box();
        QVERIFY(b->Visible());
        QCOMPARE(b->Title(), QString());
        QCOMPARE(b->Frame(), FrameKind::MovableModal);
        QVERIFY(!StateProbe::settings(*b).CloseButton);
        QCOMPARE(b->surface()->size(), QSize(388, 328));
        QCOMPARE(StateProbe::BackColor(*b), std::optional<QColor>(hex(0xFFF2FE)));
        QCOMPARE(b->staticText("StaticText1").Text(), QStringLiteral("TermoQuill"));
        QCOMPARE(b->staticText("StaticText4").Text(), QStringLiteral("Version 5.0"));
        QCOMPARE(link().Text(), QStringLiteral("www.termoquill.com"));
        QVERIFY(link().Underline());
        QCOMPARE(link().TextColor(), hex(0x0000FF));
        // Equal cache keys mean both are the same picture data, not merely pictures that look
        // alike. Null pictures share the key 0, hence the null check that follows.
        QCOMPARE(StateProbe::Backdrop(b->canvas("Canvas1")).cacheKey(), TQIcon().cacheKey());
        QVERIFY(!StateProbe::Backdrop(b->canvas("Canvas1")).isNull());
        PushButton& close = b->pushButton("PushButton1");
        // Cancel ties Escape to this button; not being Default keeps Return from closing the box.
        QVERIFY(close.Cancel());
        QVERIFY(!close.Default());
        for (Control* c : b->controls()) {
            if (auto* s = qobject_cast<StaticText*>(c))
                QVERIFY2(misfit(*s).isEmpty(), qPrintable(misfit(*s)));
        }
    }

    void linkTurnsRedUnderThePointer() {
        // Repeated crossings show that the colours switch back every time, not just after the
        // first visit.
        for (int crossing = 0; crossing < 3; ++crossing) {
            link().raise(ControlEvent::MouseEnter);
            QCOMPARE(link().TextColor(), hex(0xFF0000));
            link().raise(ControlEvent::MouseExit);
            QCOMPARE(link().TextColor(), hex(0x0000FF));
        }
        QCOMPARE(box()->staticText("StaticText1").TextColor(), hex(0x1822CD));
        QCOMPARE(box()->staticText("StaticText4").TextColor(), hex(0x0000FF));
        QVERIFY(m_opener.opened.isEmpty());
    }

    void eachClickOpensThePageOnce_data() {
        QTest::addColumn<int>("clicks");
        QTest::newRow("one click") << 1;
        QTest::newRow("three clicks") << 3;
    }
    void eachClickOpensThePageOnce() {
        QFETCH(int, clicks);
        link().raise(ControlEvent::MouseEnter);
        for (int i = 0; i < clicks; ++i)
            clickOn(link());
        // The list constructor repeats the address, so three clicks expect three equal entries:
        // one opening for each press and release. The address has the scheme that the link's text
        // leaves out.
        QCOMPARE(m_opener.opened, QStringList(clicks, QStringLiteral("http://www.termoquill.com")));
        QVERIFY(!box()->isClosed());
        QCOMPARE(link().TextColor(), hex(0xFF0000)); // until the pointer leaves
    }

    void clicksElsewhereOpenNothing() {
        for (const char* name : {"StaticText1", "StaticText4", "Canvas1"})
            clickOn(box()->control(name));
        QTest::mouseClick(box()->surface(), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(m_opener.opened.isEmpty());
        QVERIFY(!box()->isClosed());
    }

    // A web address in the setting replaces the default, as the link's text and the page
    // it opens; any other value is ignored, so the box never shows or opens it.
    void addressFromTheSetting_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("opened");
        const QString def = QStringLiteral("www.termoquill.com");
        const QString defOpened = QStringLiteral("http://www.termoquill.com");
        QTest::newRow("https page") << "https://example.org/termoquill"
                                    << "https://example.org/termoquill"
                                    << "https://example.org/termoquill";
        QTest::newRow("http page") << "http://example.org" << "http://example.org"
                                   << "http://example.org";
        QTest::newRow("no scheme") << "example.org" << "example.org" << "http://example.org";
        // Blanks are cut from both ends before the value is judged, so this one counts as a web
        // address.
        QTest::newRow("blanks at the ends") << "  https://example.org/  " << "https://example.org/"
                                            << "https://example.org/";
        QTest::newRow("empty") << "" << def << defOpened;
        QTest::newRow("javascript:") << "javascript:alert(1)" << def << defOpened;
        QTest::newRow("file:") << "file:///etc/passwd" << def << defOpened;
        QTest::newRow("mailto:") << "mailto:someone@example.org" << def << defOpened;
        QTest::newRow("http, empty host") << "http://" << def << defOpened;
        // The third slash starts the path at once, so the host is empty although something follows
        // it.
        QTest::newRow("https, empty host, a path") << "https:///termoquill" << def << defOpened;
        QTest::newRow("bell inside") << QStringLiteral("www.exa\u0007mple.org") << def << defOpened;
        // Only the leading control character spoils this value; unlike the blanks above, it is not
        // trimmed off.
        QTest::newRow("escape sequence first")
            << QStringLiteral("\u001b[2Jhttp://example.org") << def << defOpened;
        QTest::newRow("line break inside")
            << QStringLiteral("http://example.org/\nfile:///etc/passwd") << def << defOpened;
        // U+007F lies above the printable range, so a check for codes below the blank alone would
        // let it through.
        QTest::newRow("delete inside") << QStringLiteral("http://example.org/\u007f") << def
                                       << defOpened;
        // After U+202E text is drawn from right to left: "gro.live" would read as "evil.org", and
        // the link would show something other than what it opens.
        QTest::newRow("direction override")
            << QStringLiteral("http://example.org/\u202egro.live") << def << defOpened;
    }
    void addressFromTheSetting() {
        QFETCH(QString, setting);
        QFETCH(QString, shown);
        QFETCH(QString, opened);
        // Must come before the first link() call, which builds the box.
        settings().setValue(QStringLiteral("WebPageAddress"), setting);
        QCOMPARE(AboutBox::WebPageAddress(), shown);
        QCOMPARE(link().Text(), shown);
        clickOn(link());
        QCOMPARE(m_opener.opened, QStringList{opened});
    }

    void escapeClosesAndReturnDoesNothing() {
        AboutBox* first = box();
        QTest::keyClick(buttonOf(first->pushButton("PushButton1")), Qt::Key_Return);
        QVERIFY(!first->isClosed());
        // Leaves the link red as the box closes, so that the blue at the end proves the new box
        // takes nothing over from the old one.
        link().raise(ControlEvent::MouseEnter);
        QTest::keyClick(buttonOf(first->pushButton("PushButton1")), Qt::Key_Escape);
        QVERIFY(first->isClosed());
        QVERIFY(!windowIsLive<AboutBox>());
        // A fresh box, its link blue again.
        QCOMPARE(link().TextColor(), hex(0x0000FF));
    }

    void closeButtonCloses() {
        AboutBox* first = box();
        QTest::mouseClick(buttonOf(first->pushButton("PushButton1")), Qt::LeftButton);
        QVERIFY(first->isClosed());
        QVERIFY(m_opener.opened.isEmpty());
    }
};

// Supplies a main() with the application object that widgets need. The moc output is included
// below because the Q_OBJECT class is defined in this source file itself.
QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
