// The save dialog as a save opens it (the desktop's own dialog, not a stand-in): the
// folder it starts in.

#include "papersamples.h"

#include "platform/folderitem.h"
#include "state/module1.h"
#include "state/savefile.h"
#include "state/testpaperdocument.h"
#include "support/documentbytes.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace tq;

Q_DECLARE_METATYPE(tq::ActivityMode)

class TestSaveDialog : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Module1> m_paper;

    QString path(const QString& name) const { return m_dir->filePath(name); }

    // Runs `save` and cancels the dialog it opens, returning the folder the dialog started
    // in ("" when none opened).  A dialog that cannot be found within the bound is
    // cancelled all the same.
    static QString dialogFolder(const std::function<void()>& save) {
        QString folder;
        int polls = 0;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                if (++polls < 500)
                    return;
                poll.stop();
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
                        d->reject();
                return;
            }
            poll.stop();
            folder = dialog->directory().absolutePath();
            dialog->reject();
        });
        poll.start();
        save();
        poll.stop();
        return folder;
    }

    SaveResult save(const QString& title, bool saveAs, ActivityMode activity) {
        return SaveFile(*m_paper, {title, saveAs, activity, false}).result;
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_paper = std::make_unique<Module1>();
        samples::smallPaper(*m_paper);
        m_paper->FileStatus = PaperStatus::Preparing;
    }

    // The dialog opens in the folder of the document being saved: a candidate's script
    // beside the paper sat, a paper saved under another name beside itself.  A new paper,
    // or one whose folder has gone, starts where the dialogs start with no folder used
    // yet: the documents folder, or the home folder when there is none (never the
    // working folder).
    void startsBesideTheDocument_data() {
        QTest::addColumn<ActivityMode>("activity");
        QTest::addColumn<QString>("document"); // "" for a new paper
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<bool>("folderGone");
        QTest::addColumn<bool>("beside");
        QTest::newRow("script beside its paper")
            << ActivityMode::SitTest << "papers/Algebra.tqt" << false << false << true;
        QTest::newRow("paper saved as")
            << ActivityMode::PrepareTest << "papers/Algebra.tqt" << true << false << true;
        QTest::newRow("script saved as")
            << ActivityMode::CheckAScripts << "papers/Algebra(Ann).tqt" << true << false << true;
        QTest::newRow("new paper") << ActivityMode::PrepareTest << "" << false << false << false;
        QTest::newRow("document's folder gone")
            << ActivityMode::PrepareTest << "papers/Algebra.tqt" << true << true << false;
    }
    void startsBesideTheDocument() {
        QFETCH(ActivityMode, activity);
        QFETCH(QString, document);
        QFETCH(bool, saveAs);
        QFETCH(bool, folderGone);
        QFETCH(bool, beside);
        QString title = QStringLiteral("Untitled");
        if (!document.isEmpty()) {
            QVERIFY(QDir().mkpath(path(QStringLiteral("papers"))));
            QFile f(path(document));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(*documentBytes(TestPaperDocument::FromPaper(*m_paper)));
            f.close();
            m_paper->Document = FolderItem(path(document));
            title = m_paper->Document.Name();
            if (folderGone)
                QVERIFY(QDir(path(QStringLiteral("papers"))).removeRecursively());
        }
        QVERIFY(QDir::setCurrent(m_dir->path())); // a working folder to stay out of
        const QString folder = dialogFolder([&] { save(title, saveAs, activity); });
        QVERIFY(QDir::setCurrent(QCoreApplication::applicationDirPath()));
        if (beside) {
            QCOMPARE(folder, QDir(path(QStringLiteral("papers"))).absolutePath());
        } else {
            const QString documents =
                QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            QCOMPARE(folder, QFileInfo(documents).isDir() ? documents : QDir::homePath());
        }
    }
};

QTEST_MAIN(TestSaveDialog)
#include "tst_savedialog.moc"
