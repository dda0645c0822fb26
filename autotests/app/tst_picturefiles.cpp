#include "support/picturetable.h"
#include "platform/resourcesfolder.h"

#include <QFile>
#include <QImageReader>
#include <QStandardPaths>
#include <QTest>

using namespace tq;

// The picture files that ship with the program, read through their loaders from the
// resources folder the program itself finds.
class TestPictureFiles : public QObject {
    Q_OBJECT

private:
    static const QImage& picture(const char* name) {
        for (const PictureEntry& e : pictureTable())
            if (qstrcmp(e.name, name) == 0)
                return e.loader();
        static const QImage none;
        return none;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void resourcesFolderIsFound() {
        const FolderItem folder = ResourcesFolder();
        QVERIFY(!folder.isNull());
        QVERIFY(folder.Directory());
    }

    void everyPictureLoads_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < PictureCount; ++i)
            QTest::addRow("%s", pictureTable()[std::size_t(i)].name) << i;
    }
    void everyPictureLoads() {
        QFETCH(int, row);
        const PictureEntry& e = pictureTable()[std::size_t(row)];
        const FolderItem file = ResourcesFolder().Child(QString::fromUtf8(e.fileName));
        QVERIFY2(file.Exists(), e.fileName);
        const QImage& img = e.loader();
        QVERIFY2(!img.isNull(), e.fileName);
        QCOMPARE(&e.loader(), &img);
        // A file's name shows its format where it names one.
        QImageReader reader(file.path());
        reader.setDecideFormatFromContent(true);
        QVERIFY(reader.canRead());
        const QString fileName = QString::fromUtf8(e.fileName);
        if (fileName.endsWith(".gif"))
            QCOMPARE(reader.format(), QByteArray("gif"));
        else if (fileName.endsWith(".jpg"))
            QCOMPARE(reader.format(), QByteArray("jpeg"));
    }

    // The sizes the windows and the revision pages are laid out for.
    void picturesFitTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minW");
        QTest::addColumn<int>("maxW");
        QTest::addColumn<int>("minH");
        QTest::addColumn<int>("maxH");
        for (const char* award : {"bomb", "Cup", "star", "Medal", "Incol1", "Incol2", "Incol3",
                                  "Incol4", "Incol5", "Incol6"})
            QTest::newRow(award) << award << 32 << 32 << 32 << 32;
        QTest::newRow("TQBack4") << "TQBack4" << 733 << 733 << 550 << 550;
        QTest::newRow("TQIcon") << "TQIcon" << 48 << 48 << 48 << 48;
        QTest::newRow("TQSelectType") << "TQSelectType" << 120 << 120 << 91 << 91;
        QTest::newRow("white") << "white" << 250 << 4000 << 52 << 4000;
        QTest::newRow("Dog") << "Dog" << 10 << 30 << 10 << 30;
        // Tiles fit a cell 30 wide and 26 high, and are at least 12 high so that the rising
        // tiles meet the standing ones early enough for the explosion's timetable.
        for (const char* t :
             {"APositive",  "ANegative",  "BPositive",  "BNegative", "APositive2", "ANegative2",
              "BPositive2", "BNegative2", "NExplode",   "NExplode2", "NExplode3",  "NExplode4",
              "NExplode5",  "NExplode6",  "NExplode7",  "NExplode8", "NExplode9",  "NExplode10",
              "NExplode11", "NExplode12", "NExplode13", "NExplode14"})
            QTest::newRow(t) << t << 10 << 30 << 12 << 26;
        // Running totals stand at x 192 of a 240-pixel surface.
        for (const char* r :
             {"Pos1a", "Pos2a", "Pos3a", "Pos4a", "Pos5a", "Pos6a", "Neg1a", "Neg2a", "Neg3a",
              "Neg4a", "Neg5a", "Pos4a1b", "Pos4a2b", "Neg5a1b", "Neg5a2b"})
            QTest::newRow(r) << r << 20 << 48 << 12 << 52;
        // Labels ride just above two joining tiles.
        for (const char* l : {"Pa", "P2a", "P2b", "N2a", "N2b"})
            QTest::newRow(l) << l << 12 << 40 << 6 << 12;
        // Banners stand at (5, 30) of a 190 x 52 surface.
        QTest::newRow("Banner") << "Banner" << 60 << 185 << 10 << 22;
        QTest::newRow("Banner2") << "Banner2" << 60 << 185 << 10 << 22;
    }
    void picturesFitTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(int, minW);
        QFETCH(int, maxW);
        QFETCH(int, minH);
        QFETCH(int, maxH);
        const QImage& img = picture(qPrintable(name));
        QVERIFY(!img.isNull());
        QVERIFY2(img.width() >= minW && img.width() <= maxW,
                 qPrintable(QString::number(img.width())));
        QVERIFY2(img.height() >= minH && img.height() <= maxH,
                 qPrintable(QString::number(img.height())));
    }

    // The explosion is fourteen different pictures, all of one size.
    void explosionSequenceIsFourteenFrames() {
        const QImage& first = NExplode();
        QList<const QImage*> frames{&NExplode(),   &NExplode2(),  &NExplode3(),  &NExplode4(),
                                    &NExplode5(),  &NExplode6(),  &NExplode7(),  &NExplode8(),
                                    &NExplode9(),  &NExplode10(), &NExplode11(), &NExplode12(),
                                    &NExplode13(), &NExplode14()};
        for (int i = 0; i < frames.size(); ++i) {
            QCOMPARE(frames[i]->size(), first.size());
            for (int j = 0; j < i; ++j)
                QVERIFY(frames[i]->convertToFormat(QImage::Format_ARGB32) !=
                        frames[j]->convertToFormat(QImage::Format_ARGB32));
        }
    }
};

QTEST_MAIN(TestPictureFiles)
#include "tst_picturefiles.moc"
