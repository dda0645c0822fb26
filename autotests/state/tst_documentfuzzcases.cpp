#include "papersamples.h"

#include "state/module1.h"
#include "state/testpaperdocument.h"
#include "support/documentbytes.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace tq;

// Every input the document fuzzer ever stopped on (autotests/data/fuzz/) and every seed of
// its corpus (fuzz/corpus/) is read here under the fuzzer's own rules, so that a fault it
// found stays mended in the ordinary test run, sanitizers or not.
class TestDocumentFuzzCases : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void input_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("expect"); // 1 loads, 0 refused, -1 either
        int rows = 0;
        const QList<QPair<QString, QString>> folders{
            {QStringLiteral("fuzz-found"), samples::dataPath(QStringLiteral("fuzz"))},
            {QStringLiteral("seed"), QStringLiteral(TQ_SOURCE_DIR "/fuzz/corpus")}};
        for (const auto& [kind, folder] : folders) {
            const QDir dir(folder);
            for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
                if (name.endsWith(QLatin1String(".md")))
                    continue;
                // Seeds named after a paper must load; the damaged seeds must not.
                int expect = -1;
                if (kind == QLatin1String("seed"))
                    expect = name.endsWith(QLatin1String("-paper.tqt")) ? 1 : 0;
                QTest::newRow(qPrintable(kind + u'/' + name)) << dir.filePath(name) << expect;
                ++rows;
            }
        }
        QVERIFY(rows > 0);
    }
    void input() {
        QFETCH(QString, path);
        QFETCH(int, expect);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();

        const auto read = readDocument(bytes);
        if (expect >= 0)
            QCOMPARE(readOk(read), expect == 1);
        if (!readOk(read)) {
            QVERIFY(read.document == TestPaperDocument());
            return;
        }
        QVERIFY(read.document.N() <= TestPaperDocument::MaxSums);
        TestPaperDocument::WriteProblem problem;
        const auto again = documentBytes(read.document, &problem);
        QVERIFY2(again.has_value(), qPrintable(problem.message));
        const auto reread = readDocument(*again);
        QVERIFY(readOk(reread));
        QVERIFY(reread.document == read.document);
        auto store = std::make_unique<Module1>();
        read.document.LoadInto(*store);
        QCOMPARE(store->N, read.document.N());
    }
};

QTEST_GUILESS_MAIN(TestDocumentFuzzCases)
#include "tst_documentfuzzcases.moc"
