#include "pictures/pictures.h"
#include "platform/picturefile.h"
#include "support/picturetable.h"
#include "platform/resourcesfolder.h"
#include "support/scopedresourcesfolder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace tq;

// The picture loaders against a resources folder of the test's own.  Loaders keep what
// they read for the whole run, so each test works on pictures no earlier test has asked
// for, and the order of the tests matters.
class TestPictures : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // A picture file whose width tells which picture it is.
    void place(const QString& fileName, int width) {
        QImage img(width, 3, QImage::Format_RGB32);
        img.fill(Qt::red);
        QVERIFY(img.save(m_dir.filePath(fileName), "PNG"));
    }
    void removeFile(const QString& fileName) { QVERIFY(QFile::remove(m_dir.filePath(fileName))); }

    static int indexOf(const char* name) {
        const auto& table = pictureTable();
        for (int i = 0; i < PictureCount; ++i)
            if (qstrcmp(table[std::size_t(i)].name, name) == 0)
                return i;
        return -1;
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        SetResourcesFolderOverride(FolderItem(m_dir.path()));
    }
    void cleanupTestCase() { SetResourcesFolderOverride(FolderItem()); }

    // `star` looks up exactly "Star.pict" and `bomb` exactly "Bomb": a file named after the
    // picture itself is not theirs.
    void loaderReadsItsOwnFileName_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("wrongName");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("star") << "star"
                              << "star"
                              << "Star.pict";
        QTest::newRow("bomb") << "bomb"
                              << "bomb"
                              << "Bomb";
        QTest::newRow("Medal") << "Medal"
                               << "Medal"
                               << "Medal.pict";
        QTest::newRow("TQBack4") << "TQBack4"
                                 << "TQBack4"
                                 << "TQ Back4";
        QTest::newRow("TQIcon") << "TQIcon"
                                << "TQ Icon"
                                << "TQ Icon.jpg";
        QTest::newRow("NExplode") << "NExplode"
                                  << "NExplode1.gif"
                                  << "NExplode.gif";
    }
    void loaderReadsItsOwnFileName() {
        QFETCH(QString, picture);
        QFETCH(QString, wrongName);
        QFETCH(QString, fileName);
        const int i = indexOf(qPrintable(picture));
        QVERIFY(i >= 0);
        const PictureEntry& e = pictureTable()[std::size_t(i)];
        QCOMPARE(QString::fromUtf8(e.fileName), fileName);
        place(wrongName, 7);
        QVERIFY(e.loader().isNull());
        place(fileName, 9);
        QCOMPARE(e.loader().width(), 9);
        removeFile(wrongName);
    }

    // Two calls give the same picture object, and the second reads no file, even with the
    // file gone in between.
    void keptPictureIsTheSameObject() {
        place("Cup", 5);
        const QImage& first = Cup();
        QCOMPARE(first.width(), 5);
        removeFile("Cup");
        place("Cup", 6); // a different picture under the name: still not read
        const QImage& second = Cup();
        QCOMPARE(&second, &first);
        QCOMPARE(second.cacheKey(), first.cacheKey());
        QCOMPARE(second.width(), 5);
    }

    // A missing file gives nothing, every call looks again, and a file put in place while
    // the program runs is picked up and then kept.
    void missingFileIsLookedForAgain() {
        QVERIFY(Dog().isNull());
        QVERIFY(Dog().isNull());
        place("Dog.gif", 4);
        const QImage& found = Dog();
        QCOMPARE(found.width(), 4);
        QCOMPARE(&Dog(), &found);
    }

    // A file that is there but holds no picture is no picture; once replaced by one, the
    // next call reads it.
    void undecodableFileIsNoPicture() {
        QFile f(m_dir.filePath("Banner.gif"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("this is not a picture");
        f.close();
        QVERIFY(Banner().isNull());
        place("Banner.gif", 8);
        QCOMPARE(Banner().width(), 8);
    }

    void noResourcesFolderGivesNothing() {
        {
            ScopedResourcesFolder none(FolderItem(m_dir.filePath("no such folder")));
            place("Banner2.gif", 3);
            QVERIFY(Banner2().isNull());
        }
        QCOMPARE(Banner2().width(), 3);
    }

    // Every loader reads exactly the file of its own row: with the files placed one at a
    // time, a loader finds nothing until its own file is there, and then the picture of
    // its own file (each file has its own width).
    void everyLoaderReadsItsRowsFile() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        ScopedResourcesFolder scoped{FolderItem(dir.path())};
        const auto& table = pictureTable();
        QList<int> fresh; // loaders that no earlier test has filled
        for (int i = 0; i < PictureCount; ++i)
            if (table[std::size_t(i)].loader().isNull())
                fresh << i;
        QVERIFY2(fresh.size() >= PictureCount - 12, "earlier tests filled too many loaders");
        for (int k = 0; k < fresh.size(); ++k) {
            const PictureEntry& e = table[std::size_t(fresh[k])];
            QImage img(100 + fresh[k], 2, QImage::Format_RGB32);
            img.fill(Qt::blue);
            QVERIFY(img.save(dir.filePath(QString::fromUtf8(e.fileName)), "PNG"));
            for (int later = k + 1; later < fresh.size(); ++later)
                QVERIFY2(table[std::size_t(fresh[later])].loader().isNull(),
                         table[std::size_t(fresh[later])].name);
            QCOMPARE(e.loader().width(), 100 + fresh[k]);
        }
    }

    void tableNamesAndFilesAreDistinct() {
        QSet<QString> names, files;
        for (const PictureEntry& e : pictureTable()) {
            names.insert(QString::fromUtf8(e.name));
            files.insert(QString::fromUtf8(e.fileName));
        }
        QCOMPARE(names.size(), PictureCount);
        QCOMPARE(files.size(), PictureCount);
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
