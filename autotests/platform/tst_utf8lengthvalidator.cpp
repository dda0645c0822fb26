#include "platform/utf8lengthvalidator.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace tq;

// The entry fields whose texts go into a document refuse an edit that would not fit, and
// say so, rather than letting a text grow that the save would have to refuse.
class TestUtf8LengthValidator : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void validate_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("255 letters") << QString(255, u'a') << true;
        QTest::newRow("256 letters") << QString(256, u'a') << false;
        QTest::newRow("127 division signs") << QString(127, u'÷') << true;
        QTest::newRow("128 division signs") << QString(128, u'÷') << false;
        QTest::newRow("252 letters and an en dash (255 bytes)")
            << QString(252, u'a') + QStringLiteral("–") << true;
        QTest::newRow("253 letters and an en dash (256 bytes)")
            << QString(253, u'a') + QStringLiteral("–") << false;
    }
    void validate() {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        Utf8LengthValidator validator;
        QSignalSpy told(&validator, &Utf8LengthValidator::tooLong);
        int pos = int(text.size());
        QString input = text;
        QCOMPARE(validator.validate(input, pos),
                 accepted ? QValidator::Acceptable : QValidator::Invalid);
        QCOMPARE(input, text); // the edit is refused, never silently cut
        QCOMPARE(told.count(), accepted ? 0 : 1);
    }

    void fixupCutsBetweenCharacters() {
        Utf8LengthValidator validator(5);
        QString input = QStringLiteral("ab÷–c");
        validator.fixup(input);
        QCOMPARE(input, QStringLiteral("ab÷"));
    }
};

QTEST_GUILESS_MAIN(TestUtf8LengthValidator)
#include "tst_utf8lengthvalidator.moc"
