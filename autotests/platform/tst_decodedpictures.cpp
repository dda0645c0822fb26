#include "platform/decodedpicturecache.h"
#include "platform/folderitem.h"
#include "platform/picturefile.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace tq;

// A large picture is decoded once and read back from its kept copy afterwards; a kept copy
// that no longer belongs to its file, or is damaged, is never shown.
class TestDecodedPictures : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // A picture large enough to be kept, with a pattern that shows any shifted byte.
    static QImage pattern(int seed) {
        QImage p(400, 300, QImage::Format_RGB32);
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                p.setPixel(x, y, qRgb((x * 7 + seed) & 255, (y * 3) & 255, (x ^ y) & 255));
        return p;
    }
    QString writePng(const QString& name, const QImage& p) {
        const QString path = m_dir.filePath(name);
        if (!p.save(path, "PNG"))
            return {};
        return path;
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(!DecodedPictureCache::keptFile(m_dir.filePath(QStringLiteral("x"))).isEmpty());
    }

    void secondOpenReadsTheKeptCopy() {
        const QImage original = pattern(1);
        const QString path = writePng(QStringLiteral("first.png"), original);
        QFile::remove(DecodedPictureCache::keptFile(path));
        const QImage decoded = OpenAsPicture(FolderItem(path));
        QVERIFY(QFile::exists(DecodedPictureCache::keptFile(path)));
        QCOMPARE(DecodedPictureCache::load(path), decoded);
        const QImage again = OpenAsPicture(FolderItem(path));
        QCOMPARE(again, decoded);
        QCOMPARE(again.convertToFormat(QImage::Format_RGB32), original);
    }

    // Small pictures decode about as fast as a kept copy reads: none is kept.
    void smallPictureIsNotKept() {
        const QString path = writePng(QStringLiteral("small.png"), pattern(2).copy(0, 0, 40, 40));
        QFile::remove(DecodedPictureCache::keptFile(path));
        QVERIFY(!OpenAsPicture(FolderItem(path)).isNull());
        QVERIFY(!QFile::exists(DecodedPictureCache::keptFile(path)));
    }

    void changedFileIsDecodedAfresh() {
        const QString path = writePng(QStringLiteral("changed.png"), pattern(3));
        OpenAsPicture(FolderItem(path));
        // Another picture of another size under the same name.
        const QImage replacement = pattern(4).copy(0, 0, 390, 290);
        QVERIFY(replacement.save(path, "PNG"));
        QVERIFY(DecodedPictureCache::load(path).isNull());
        QCOMPARE(OpenAsPicture(FolderItem(path)).convertToFormat(QImage::Format_RGB32), replacement);
    }

    void damagedKeptCopyIsNeverShown_data() {
        QTest::addColumn<int>("keep"); // bytes of the kept copy left; -1 cuts none
        QTest::addColumn<int>("flip"); // byte whose bits are turned over; -1 none
        QTest::newRow("empty") << 0 << -1;
        QTest::newRow("header cut short") << 20 << -1;
        QTest::newRow("pixels cut short") << 10000 << -1;
        QTest::newRow("wrong mark") << -1 << 0;
        QTest::newRow("wrong file size") << -1 << 8;
        QTest::newRow("absurd width") << -1 << 31;
        QTest::newRow("wrong line length") << -1 << 36;
    }
    void damagedKeptCopyIsNeverShown() {
        QFETCH(int, keep);
        QFETCH(int, flip);
        const QImage original = pattern(5);
        const QString path = writePng(QStringLiteral("damaged.png"), original);
        const QString kept = DecodedPictureCache::keptFile(path);
        QFile::remove(kept);
        OpenAsPicture(FolderItem(path));
        QFile f(kept);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QByteArray bytes = f.readAll();
        if (keep >= 0)
            bytes.truncate(keep);
        if (flip >= 0)
            bytes[flip] = char(~bytes[flip]);
        f.resize(0);
        f.write(bytes);
        f.close();
        QVERIFY(DecodedPictureCache::load(path).isNull());
        QCOMPARE(OpenAsPicture(FolderItem(path)).convertToFormat(QImage::Format_RGB32), original);
    }
};

QTEST_MAIN(TestDecodedPictures)
#include "tst_decodedpictures.moc"
