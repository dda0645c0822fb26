// Walks every window the table builder builds (windowcatalogue.h): each static text shows
// every glyph inside its own box at the font it is mapped to, no two texts on show run
// into each other, and every disabled control's text is greyed by the program's palette.

#include "app/textink.h"
#include "app/windowcatalogue.h"

#include "platform/fontmapper.h"
#include "platform/linebreaker.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QTest>

#include <cmath>

using namespace tq;
using namespace tq::textink;

namespace {

QString where(const QRectF& r) {
    return QStringLiteral("(%1, %2, %3 x %4)")
        .arg(r.left(), 0, 'f', 1)
        .arg(r.top(), 0, 'f', 1)
        .arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1);
}

} // namespace

class TestWindowTexts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Window1Fixture::initTestCase(); }
    void init() { fx.reset(); }
    void cleanup() { fx.tearDown(); }
    void cleanupTestCase() { Window1Fixture::cleanupTestCase(); }

    void widestTextsAreOnShow_data();
    void widestTextsAreOnShow();
    void everyTextFitsItsBox_data() { rows(); }
    void everyTextFitsItsBox();
    void noTwoTextsRunTogether_data() { rows(); }
    void noTwoTextsRunTogether();
    void disabledControlsLookDisabled_data() { rows(); }
    void disabledControlsLookDisabled();
    void disabledButtonIsDrawnGreyed();
    void emptyDisabledFieldIsDrawnGreyed();

private:
    void rows() {
        QTest::addColumn<int>("entry");
        const auto all = catalogue::windows();
        for (int i = 0; i < int(all.size()); ++i)
            QTest::newRow(qPrintable(all[i].name)) << i;
    }
    Window* openEntry() {
        QFETCH(int, entry);
        return catalogue::windows()[entry].open(fx);
    }

    Window1Fixture fx;
};

// The windows the fit check is given at their widest texts do show those texts.
void TestWindowTexts::widestTextsAreOnShow_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::newRow("practice score") << "practice window, top score" << "ScoreText" << "2000";
    const QStringList levels{QStringLiteral("Addition and Subtraction"),
                             QStringLiteral("Multiplication and Division"),
                             QStringLiteral("Miscellaneous")};
    for (int level = 1; level <= 3; ++level) {
        const QString window =
            QStringLiteral("two-player window, level %1 easy, four-digit scores").arg(level);
        const QByteArray tag = QByteArray("two-player level ") + QByteArray::number(level);
        QTest::newRow(tag + ", type of sums")
            << window << "StaticText3"
            << QStringLiteral("Type of Sums: ") + levels[level - 1] + QStringLiteral(" (Easy)");
        QTest::newRow(tag + ", scoreboard 1") << window << "ScoreText1" << "2000";
        QTest::newRow(tag + ", scoreboard 2") << window << "ScoreText2" << "2000";
    }
}

void TestWindowTexts::widestTextsAreOnShow() {
    QFETCH(QString, window);
    QFETCH(QString, label);
    QFETCH(QString, text);
    for (const catalogue::Entry& e : catalogue::windows()) {
        if (e.name != window)
            continue;
        Window* w = e.open(fx);
        QVERIFY(w);
        QCOMPARE(w->staticText(label).Text(), text);
        return;
    }
    QFAIL("no such window in the catalogue");
}

void TestWindowTexts::everyTextFitsItsBox() {
    Window* w = openEntry();
    QVERIFY(w);
    w->Show();
    keepScreenshot(*w, QString::fromLatin1(QTest::currentDataTag()));
    int checked = 0;
    for (Control* c : w->controls()) {
        auto* t = qobject_cast<StaticText*>(c);
        if (!t || t->Text().isEmpty())
            continue;
        const Ink ink = inkOf(*w, *t);
        const QString what = QStringLiteral("%1 \"%2\" needs %3 in its box %4")
                                 .arg(t->Name(), t->Text().left(40), where(ink.drawn),
                                      where(ink.box));
        // Less than half a pixel of a glyph's edge is no glyph lost.
        constexpr double Slack = 0.5;
        QVERIFY2(ink.drawn.top() >= ink.box.top() - Slack &&
                     ink.drawn.bottom() <= ink.box.bottom() + Slack,
                 qPrintable(what));
        QVERIFY2(ink.drawn.left() >= ink.box.left() - Slack &&
                     ink.drawn.right() <= ink.box.right() + Slack,
                 qPrintable(what));
        ++checked;
    }
    QVERIFY(checked > 0);
}

void TestWindowTexts::noTwoTextsRunTogether() {
    QFETCH(int, entry);
    if (catalogue::windows()[entry].textsOverlayOnPurpose)
        QSKIP("the window lays texts over texts on purpose");
    Window* w = openEntry();
    QVERIFY(w);
    std::vector<std::pair<StaticText*, Ink>> shown;
    for (Control* c : w->controls())
        if (auto* t = qobject_cast<StaticText*>(c); t && t->isShownInWindow() && !t->Text().isEmpty())
            shown.emplace_back(t, inkOf(*w, *t));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = 0; j < shown.size(); ++j) {
            if (i == j)
                continue;
            // One text's lines stay clear of every other text's lines (a text may stand
            // in the blank lines of another).
            for (const QRectF& a : shown[i].second.lines) {
                for (const QRectF& b : shown[j].second.lines) {
                    const QRectF overlap = a.intersected(b);
                    QVERIFY2(overlap.width() <= 1e-6 || overlap.height() <= 1e-6,
                             qPrintable(QStringLiteral("%1 %2 runs into %3 %4")
                                            .arg(shown[i].first->Name(), where(a),
                                                 shown[j].first->Name(), where(b))));
                }
            }
        }
    }
}

// Every control that takes input shows, while disabled, a text colour greyed towards its
// background: never the colour it has while it can be used.
void TestWindowTexts::disabledControlsLookDisabled() {
    Window* w = openEntry();
    QVERIFY(w);
    for (Control* c : w->controls()) {
        QWidget* widget = c->widget();
        if (!widget)
            continue;
        QPalette::ColorRole text = QPalette::NoRole, back = QPalette::NoRole;
        if (qobject_cast<QAbstractButton*>(widget)) {
            text = QPalette::ButtonText;
            back = QPalette::Button;
        } else if (qobject_cast<QLineEdit*>(widget)) {
            text = QPalette::Text;
            back = QPalette::Base;
        } else if (qobject_cast<QComboBox*>(widget)) {
            text = QPalette::ButtonText;
            back = QPalette::Button;
        } else {
            continue;
        }
        const QPalette p = widget->palette();
        const QColor active = p.color(QPalette::Active, text);
        const QColor disabled = p.color(QPalette::Disabled, text);
        const QColor ground = p.color(QPalette::Disabled, back);
        const QString what = QStringLiteral("%1: %2 enabled, %3 disabled on %4")
                                 .arg(c->Name(), active.name(), disabled.name(), ground.name());
        QVERIFY2(contrast(disabled, ground) < contrast(active, ground) / 1.8, qPrintable(what));
    }
}

// Drawn as the pupil sees it: "Practise Now" before a level is chosen has no text as dark
// as the same button's once it can be pressed.
void TestWindowTexts::disabledButtonIsDrawnGreyed() {
    Window1* w = fx.open();
    PushButton& start = w->pushButton("StartButton");
    QVERIFY(!start.Enabled());
    auto darkest = [&start] {
        const QImage image = start.widget()->grab().toImage();
        double least = 1.0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                least = std::min(least, luminance(image.pixelColor(x, y)));
        return least;
    };
    const double disabled = darkest();
    start.SetEnabled(true);
    const double enabled = darkest();
    QVERIFY2(disabled > enabled + 0.1,
             qPrintable(QStringLiteral("darkest %1 disabled, %2 enabled").arg(disabled).arg(enabled)));
}

// An empty field shows no text to grey: before the first sum the answer field, which
// takes no typing yet, is drawn on a ground darker than the same field's once it does.
void TestWindowTexts::emptyDisabledFieldIsDrawnGreyed() {
    Window1* w = fx.open();
    w->Show();
    TextField& answer = w->textField("Answer1");
    QVERIFY(!answer.Enabled());
    QVERIFY(answer.Text().isEmpty());
    auto ground = [&answer] {
        const QImage image = answer.widget()->grab().toImage();
        return luminance(image.pixelColor(image.width() / 2, image.height() / 2));
    };
    const double disabled = ground();
    answer.SetEnabled(true);
    const double enabled = ground();
    QVERIFY2(disabled < enabled - 0.08,
             qPrintable(QStringLiteral("ground %1 disabled, %2 enabled").arg(disabled).arg(enabled)));
}

QTEST_MAIN(TestWindowTexts)
#include "tst_windowtexts.moc"
