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
    std::unique_ptr<ScopedUrlOpener> m_useOpener;

    AboutBox* box() { return AboutBox::instance(); }
    StaticText& link() { return box()->staticText("StaticText2"); }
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
        QStandardPaths::setTestModeEnabled(true);
        settings().remove(QStringLiteral("WebPageAddress"));
        m_useOpener = std::make_unique<ScopedUrlOpener>(m_opener);
    }
    void cleanupTestCase() { m_useOpener.reset(); }
    void init() { m_opener.opened.clear(); }
    void cleanup() {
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
        QCOMPARE(StateProbe::Backdrop(b->canvas("Canvas1")).cacheKey(), TQIcon().cacheKey());
        QVERIFY(!StateProbe::Backdrop(b->canvas("Canvas1")).isNull());
        PushButton& close = b->pushButton("PushButton1");
        QVERIFY(close.Cancel());
        QVERIFY(!close.Default());
        for (Control* c : b->controls()) {
            if (auto* s = qobject_cast<StaticText*>(c))
                QVERIFY2(misfit(*s).isEmpty(), qPrintable(misfit(*s)));
        }
    }

    void linkTurnsRedUnderThePointer() {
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

    // The setting replaces the address; only a web address is ever opened.
    void addressFromTheSetting_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("opened");
        QTest::newRow("a web page") << "https://example.org/termoquill" << "https://example.org/termoquill";
        QTest::newRow("no scheme") << "example.org" << "http://example.org";
        QTest::newRow("a local file") << "file:///etc/passwd" << "";
        QTest::newRow("a program's scheme") << "javascript:alert(1)" << "";
    }
    void addressFromTheSetting() {
        QFETCH(QString, setting);
        QFETCH(QString, opened);
        settings().setValue(QStringLiteral("WebPageAddress"), setting);
        QCOMPARE(link().Text(), setting);
        clickOn(link());
        QCOMPARE(m_opener.opened, opened.isEmpty() ? QStringList() : QStringList{opened});
    }

    void escapeClosesAndReturnDoesNothing() {
        AboutBox* first = box();
        QTest::keyClick(buttonOf(first->pushButton("PushButton1")), Qt::Key_Return);
        QVERIFY(!first->isClosed());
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

QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
