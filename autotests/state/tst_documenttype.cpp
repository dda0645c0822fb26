/*
 * Ties the document type compiled into FileTypes to the desktop files shipped under data/ by
 * reading those files as text and by asking a real MIME database. initTestCase builds that
 * database in a temporary folder and points XDG_DATA_DIRS at it, and mimeReady tells the
 * recognition test whether this was done. The other tests need only the source tree, apart from an
 * outside validator for the desktop entry.
 */
#include "papersamples.h"

#include "state/filetypes.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace tq;

namespace {

QString sourceFile(const QString& relative) {
    return QStringLiteral(TQ_SOURCE_DIR "/") + relative;
}

// A file that cannot be opened reads as an empty string, so the contains() checks of the callers
// fail instead of passing unnoticed.
QString readText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

// The desktop knows a test-paper document by its name and by the mark at its start, and
// opens it with the program: the shipped type definition and desktop entry are checked
// against a desktop database built from them alone.
class TestDocumentType : public QObject {
    Q_OBJECT

    QTemporaryDir xdg;
    // Stays false when update-mime-database is missing; the recognition test then skips, since it
    // would otherwise ask a database that lacks the type.
    bool mimeReady = false;

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        FileTypes::Initialize();
        // Must happen before the first use of the MIME database in this process.
        const QString updater = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
        if (updater.isEmpty())
            return;
        // update-mime-database takes the mime folder as its argument and reads the definitions
        // from the packages folder below it, so the XML has to be there before the tool runs.
        const QString packages = xdg.filePath(QStringLiteral("mime/packages"));
        QVERIFY(QDir().mkpath(packages));
        QVERIFY(QFile::copy(sourceFile(QStringLiteral("data/termoquill-mime.xml")),
                            packages + QStringLiteral("/termoquill.xml")));
        QProcess p;
        p.start(updater, {xdg.filePath(QStringLiteral("mime"))});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        // The temporary folder comes first, and /usr/share follows so that the system's common
        // types can still be found.
        qputenv("XDG_DATA_DIRS", (xdg.path() + QStringLiteral(":/usr/share")).toUtf8());
        mimeReady = true;
    }

    void typeDefinitionMatchesTheDocumentType() {
        const QString xml = readText(sourceFile(QStringLiteral("data/termoquill-mime.xml")));
        const FileType& type = *FileTypes::pTermoQuillDocument();
        QVERIFY(xml.contains(QStringLiteral("type=\"%1\"").arg(type.MimeType)));
        QVERIFY(xml.contains(QStringLiteral("<glob pattern=\"*.%1\"/>").arg(type.Extensions)));
        QVERIFY(xml.contains(QStringLiteral("<comment>%1</comment>").arg(type.Name)));
    }

    void documentsAreKnownByNameAndContent() {
        if (!mimeReady)
            QSKIP("update-mime-database is not installed");
        const QString type = FileTypes::pTermoQuillDocument()->MimeType;
        QMimeDatabase db;
        QCOMPARE(db.mimeTypeForFile(samples::dataPath(QStringLiteral("small-paper.tqt"))).name(),
                 type);
        // By its mark alone, whatever the file is called.
        const QByteArray paper = samples::readData(QStringLiteral("small-paper.tqt"));
        QCOMPARE(db.mimeTypeForData(paper).name(), type);
        QCOMPARE(db.mimeTypeForData(samples::readData(QStringLiteral("empty-paper.tqt"))).name(),
                 type);
        // Text that merely begins with the program's name is not enough to be taken for a
        // document.
        QVERIFY(db.mimeTypeForData(QByteArray("TermoQuill, but as plain text")).name() != type);
        // MatchExtension looks at the name only, so this file need not exist.
        QCOMPARE(db.mimeTypeForFile(QStringLiteral("Algebra(Ann).tqt"), QMimeDatabase::MatchExtension)
                     .name(),
                 type);
    }

    void desktopEntryOpensDocumentsWithTheProgram() {
        const QString path = sourceFile(QStringLiteral("data/termoquill.desktop"));
        const QStringList lines = readText(path).split(u'\n');
        // contains() on the list compares whole lines, so an added argument or a second MIME type
        // in the entry would fail here.
        QVERIFY(lines.contains(QStringLiteral("Exec=termoquill %f")));
        QVERIFY(lines.contains(
            QStringLiteral("MimeType=%1;").arg(FileTypes::pTermoQuillDocument()->MimeType)));
        const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        if (validator.isEmpty())
            QSKIP("desktop-file-validate is not installed");
        QProcess p;
        p.start(validator, {path});
        QVERIFY(p.waitForFinished(60000));
        QVERIFY2(p.exitCode() == 0, p.readAllStandardOutput().constData());
    }

    // Only the text of the install rules is searched; nothing is installed.
    void installRulesShipBoth() {
        const QString rules = readText(sourceFile(QStringLiteral("cmake/Install.cmake")));
        QVERIFY(rules.contains(QStringLiteral("data/termoquill-mime.xml")));
        QVERIFY(rules.contains(QStringLiteral("mime/packages")));
        QVERIFY(rules.contains(QStringLiteral("data/termoquill.desktop")));
        QVERIFY(rules.contains(QStringLiteral("applications")));
    }
};

QTEST_GUILESS_MAIN(TestDocumentType)
#include "tst_documenttype.moc"
