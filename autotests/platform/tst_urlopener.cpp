/*
 * Runs ShowURL with a recording opener in place of the real one, so no browser starts, and
 * compares what reached the recorder with the table.
 */
#include "support/recordingurlopener.h"
#include "support/scopedurlopener.h"
#include "platform/urlopener.h"

#include <QStandardPaths>
#include <QTest>

using namespace tq;

// ShowURL hands web addresses, and nothing else, to the opener in force.
class TestUrlOpener : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // An empty "opened" means that the address must not reach the opener at all.
    void onlyWebPagesAreOpened_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("opened");
        QTest::newRow("https") << "https://example.org/a" << "https://example.org/a";
        QTest::newRow("http, blanks around") << "  http://example.org " << "http://example.org";
        QTest::newRow("host alone") << "www.example.org" << "http://www.example.org";
        QTest::newRow("blank in path") << "https://example.org/a b" << "https://example.org/a%20b";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("local file") << "file:///etc/passwd" << "";
        QTest::newRow("local path") << "/usr/bin/xterm" << "";
        QTest::newRow("mail") << "mailto:someone@example.org" << "";
        QTest::newRow("script") << "javascript:alert(1)" << "";
        QTest::newRow("no host") << "http://" << "";
        QTest::newRow("control character in path")
            << QStringLiteral("https://example.org/a\u0001b") << "";
    }
    void onlyWebPagesAreOpened() {
        QFETCH(QString, address);
        QFETCH(QString, opened);
        // Declared outside the block so that it outlives the guard and can still be read
        // afterwards.
        RecordingUrlOpener recorder;
        {
            // The block's end destroys the guard, which must happen before the last check below.
            ScopedUrlOpener use(recorder);
            ShowURL(address);
        }
        // Comparing whole lists also catches an address that is opened twice.
        QCOMPARE(recorder.opened, opened.isEmpty() ? QStringList() : QStringList{opened});
        // The guard put the real opener back.
        QVERIFY(&urlOpener() != &recorder);
    }
};

QTEST_MAIN(TestUrlOpener)
#include "tst_urlopener.moc"
