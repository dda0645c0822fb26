/*
 * Compares the stored width table with the widths the installed fonts give, first one character at
 * a time and then over random texts. The fonts are the reference, so the outcome depends on what
 * the machine has installed. The remaining tests check that the shared measurer gives the table's
 * widths and how a style outside the compared ones is derived.
 */
#include "platform/fontmapper.h"
#include "platform/graphics.h"
#include "typeset/storedtextwidths.h"

#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>

using namespace tq;

// The widths stored texts are measured with are the installed fonts' own: every character
// of every style in the table, and strings of them, measure exactly what the fonts give.
class TestStoredTextWidths : public QObject {
    Q_OBJECT

private:
    static TextStyle style(const QString& font, int size, bool bold, bool italic) {
        TextStyle s;
        s.font = font;
        s.size = size;
        s.bold = bold;
        s.italic = italic;
        return s;
    }

    // The characters the table gives for each style: blank to "~", the en dash and "÷".
    static QString tableCharacters() {
        QString chars;
        // Both ends are included, which gives 95 characters, and the two added below make 97.
        for (char16_t u = u' '; u <= u'~'; ++u)
            chars += QChar(u);
        return chars + QChar(u'\u2013') + QChar(u'\u00f7');
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void matchesTheInstalledFonts_data() {
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::newRow("Times 14") << "Times" << 14 << false << false;
        QTest::newRow("Helvetica 12") << "Helvetica" << 12 << false << false;
        QTest::newRow("Times 16 bold italic") << "Times" << 16 << true << true;
        QTest::newRow("Times 12 italic") << "Times" << 12 << false << true;
        QTest::newRow("Times 12 bold italic") << "Times" << 12 << true << true;
    }
    void matchesTheInstalledFonts() {
        QFETCH(QString, font);
        QFETCH(int, size);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        // The local variable hides the helper of the same name, so the call has to name the class.
        const TextStyle style = TestStoredTextWidths::style(font, size, bold, italic);
        const QString chars = tableCharacters();
        for (const QChar c : chars)
            QVERIFY2(StoredTextWidths::width(style, QString(c)) == FontMapper::width(style, QString(c)),
                     qPrintable(QStringLiteral("width of \"%1\"").arg(c)));
        // A text measures as the sum of its characters: no kerning, no ligatures.
        QRandomGenerator gen(7);
        // The generator has a fixed seed, so a failing text comes up again on the next run. The
        // upper bound is excluded, so lengths run from 1 to 13.
        for (int i = 0; i < 2000; ++i) {
            QString text;
            const int length = gen.bounded(1, 14);
            for (int k = 0; k < length; ++k)
                text += chars[gen.bounded(int(chars.size()))];
            // Compared with ==, not QCOMPARE, which allows doubles a small tolerance; the widths
            // must agree exactly.
            QVERIFY2(StoredTextWidths::width(style, text) == FontMapper::width(style, text),
                     qPrintable(text));
        }
    }

    void measurerUsesTheTable() {
        // The measurer comes by reference and may carry settings from earlier use, so all four
        // style properties are set before measuring.
        Graphics& g = StoredTextWidths::measurer();
        g.TextFont = QStringLiteral("Times");
        g.TextSize = 14;
        g.Bold = false;
        g.Italic = false;
        QCOMPARE(g.StringWidth(QStringLiteral(" 3x ")),
                 StoredTextWidths::width(style("Times", 14, false, false), QStringLiteral(" 3x ")));
        QCOMPARE(g.StringWidth(QString()), 0.0);
    }

    void otherStylesScaleTimes14() {
        // Geneva has no widths of its own here: size 28 is measured as Times 14 times 28 / 14 = 2.
        QCOMPARE(StoredTextWidths::width(style("Geneva", 28, false, false), QStringLiteral("ab")),
                 2 * StoredTextWidths::width(style("Times", 14, false, false), QStringLiteral("ab")));
    }
};

QTEST_MAIN(TestStoredTextWidths)
#include "tst_storedtextwidths.moc"
