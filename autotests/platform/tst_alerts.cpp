/*
 * Checks that messages and beeps go to the alert sink in force and that a scoped sink gives way to
 * the earlier one when its scope ends. A recording sink keeps the texts, a count of beeps and a
 * log of both, which the tests read once the scope has closed.
 */
#include "platform/alertsink.h"
#include "platform/dialogs.h"
#include "support/recordingalertsink.h"
#include "support/scopedalertsink.h"
#include "platform/text.h"

#include <QStandardPaths>
#include <QTest>

using namespace tq;

class TestAlerts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void msgBoxAndBeepReachTheSinkInForce() {
        RecordingAlertSink sink;
        {
            ScopedAlertSink scope(sink);
            MsgBox("This file is not a TermoQuill document." + EndOfLine() +
                   "It cannot be opened.");
            Beep();
            MsgBox("Second");
        }
        QCOMPARE(sink.messages,
                 QStringList(
                     {"This file is not a TermoQuill document.\nIt cannot be opened.", "Second"}));
        QCOMPARE(sink.beeps, 1);
        // The log alone shows the order: the beep came between the two messages.
        QCOMPARE(sink.log, QStringList({"msg:This file is not a TermoQuill document.\nIt "
                                        "cannot be opened.",
                                        "beep", "msg:Second"}));
        // Out of the scope the recorder hears nothing more.
        QVERIFY(&alertSink() != &sink);
    }

    void scopesNest() {
        RecordingAlertSink outer;
        RecordingAlertSink inner;
        ScopedAlertSink a(outer);
        {
            // The inner sink takes the first beep; once its scope ends, the second reaches the
            // outer one, so each counts one.
            ScopedAlertSink b(inner);
            Beep();
        }
        Beep();
        QCOMPARE(inner.beeps, 1);
        QCOMPARE(outer.beeps, 1);
    }
};

QTEST_MAIN(TestAlerts)
#include "tst_alerts.moc"
