#include "platform/handovermessage.h"

#include <QTest>
#include <QtEndian>

using namespace tq;

namespace {

using State = HandOverMessage::State;

QByteArray number(quint32 n) {
    char bytes[4];
    qToBigEndian(n, bytes);
    return QByteArray(bytes, 4);
}

// A message put together by hand, so that the tests read the form itself.
QByteArray message(const QList<QByteArray>& paths, char version = 1) {
    QByteArray out =
        QByteArrayLiteral("TQHO") + QByteArray(1, version) + number(quint32(paths.size()));
    for (const QByteArray& p : paths)
        out += number(quint32(p.size())) + p;
    return out;
}

} // namespace

class TestHandOverMessage : public QObject {
    Q_OBJECT

private slots:
    // What a launch sends is read back to the same paths, whatever they spell.
    void roundTrip_data() {
        QTest::addColumn<QStringList>("paths");
        QTest::newRow("none: only raise the window") << QStringList();
        QTest::newRow("one script") << QStringList{"/home/ann/paperA(Cand1).tqt"};
        QTest::newRow("several, with blanks and accents")
            << QStringList{"/tmp/a b.tqt", QStringLiteral("/tmp/\u00e9preuve \u00b2.tqt"), "/x"};
        QTest::newRow("longest path")
            << QStringList{QLatin1Char('/') + QString(HandOverMessage::MaxPathBytes - 1, u'p')};
    }
    void roundTrip() {
        QFETCH(QStringList, paths);
        const QByteArray bytes = HandOverMessage::Encode(paths);
        const HandOverMessage::Reading r = HandOverMessage::Read(bytes);
        QCOMPARE(r.state, State::Complete);
        QCOMPARE(r.paths, paths);
        // Every part of it is only the start of a message, never taken for one.
        for (qsizetype n = 0; n < bytes.size(); ++n)
            QVERIFY2(HandOverMessage::Read(bytes.left(n)).state == State::Incomplete,
                     qPrintable(QString::number(n)));
    }

    // A path no program could open is left out of the message, not sent in part.
    void unsendablePathsAreLeftOut() {
        QStringList paths{"relative.tqt", "/ok.tqt", QLatin1Char('/') + QString(5000, u'x'),
                          QStringLiteral("/nul\u0000.tqt")};
        for (int i = 0; i < HandOverMessage::MaxDocuments + 5; ++i)
            paths << QStringLiteral("/doc%1.tqt").arg(i);
        const HandOverMessage::Reading r = HandOverMessage::Read(HandOverMessage::Encode(paths));
        QCOMPARE(r.state, State::Complete);
        QCOMPARE(r.paths.size(), HandOverMessage::MaxDocuments);
        QCOMPARE(r.paths.first(), QStringLiteral("/ok.tqt"));
        QCOMPARE(r.paths.last(),
                 QStringLiteral("/doc%1.tqt").arg(HandOverMessage::MaxDocuments - 2));
    }

    // Anything that leaves the form is refused as a whole as soon as the bytes show it,
    // so that nothing of it is opened and the listener need not wait for more.
    void malformed_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray ok = message({"/a.tqt"});
        QTest::newRow("text") << QByteArray("GET / HTTP/1.1\r\n\r\n");
        QTest::newRow("one wrong byte") << QByteArray("X");
        QTest::newRow("mark in lower case") << QByteArray("tqho") + ok.mid(4);
        QTest::newRow("another version") << message({"/a.tqt"}, 2);
        QTest::newRow("too many documents")
            << message({}).left(5) + number(HandOverMessage::MaxDocuments + 1);
        QTest::newRow("count of four thousand million")
            << message({}).left(5) + number(0xffffffffu);
        QTest::newRow("empty path") << message({""});
        QTest::newRow("path too long")
            << message({}).left(5) + number(1) + number(HandOverMessage::MaxPathBytes + 1);
        QTest::newRow("length of four thousand million")
            << message({}).left(5) + number(1) + number(0xffffffffu);
        QTest::newRow("relative path") << message({"paperA.tqt"});
        QTest::newRow("path with NUL") << message({QByteArray("/a\0b", 4)});
        QTest::newRow("not UTF-8") << message({"/a\xff\xfe.tqt"});
        QTest::newRow("UTF-8 cut in a character") << message({"/a\xc3"});
        QTest::newRow("bytes after the message") << ok + "x";
        QTest::newRow("two messages") << ok + ok;
        QTest::newRow("second path bad") << message({"/a.tqt", "b.tqt"});
    }
    void malformed() {
        QFETCH(QByteArray, bytes);
        const HandOverMessage::Reading r = HandOverMessage::Read(bytes);
        QCOMPARE(r.state, State::Malformed);
        QVERIFY(r.paths.isEmpty());
    }

    // No message that keeps to the form is longer than the listener takes in.
    void longestMessageFitsTheCap() {
        QStringList paths;
        for (int i = 0; i < HandOverMessage::MaxDocuments; ++i)
            paths << QLatin1Char('/') +
                         QString(HandOverMessage::MaxPathBytes - 1, QLatin1Char('a' + i % 26));
        const QByteArray bytes = HandOverMessage::Encode(paths);
        QCOMPARE(bytes.size(), HandOverMessage::MaxMessageBytes);
        QCOMPARE(HandOverMessage::Read(bytes).paths, paths);
    }
};

QTEST_APPLESS_MAIN(TestHandOverMessage)
#include "tst_handovermessage.moc"
