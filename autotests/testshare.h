#pragma once

#include <QHash>
#include <QTest>

// A suite whose long functions take minutes under the sanitizers runs as several CTest
// entries side by side (autotests/CMakeLists.txt names them).  Each entry is handed
// TQ_TEST_SHARE="k/n" and runs the data rows k, k + n, k + 2n, ... of every function that
// asks; the rows it leaves are run by the other entries.  Unset, an entry runs every row.
class TestShare {
public:
    TestShare() {
        const QByteArray share = qgetenv("TQ_TEST_SHARE");
        const qsizetype slash = share.indexOf('/');
        if (slash > 0) {
            m_index = share.left(slash).toInt() - 1;
            m_count = share.mid(slash + 1).toInt();
        }
        if (m_count < 1 || m_index < 0 || m_index >= m_count) {
            m_index = 0;
            m_count = 1;
        }
    }

    // Whether the row now starting is this entry's; call once at the top of each row.
    bool takesThisRow() {
        const int row = m_rowsSeen[QByteArray(QTest::currentTestFunction())]++;
        return row % m_count == m_index;
    }

private:
    int m_index = 0;
    int m_count = 1;
    QHash<QByteArray, int> m_rowsSeen;
};

// Skips the current data row when another entry of the suite runs it.
#define TQ_SKIP_ROW_OF_OTHER_SHARE(share)                                                  \
    do {                                                                                   \
        if (!(share).takesThisRow())                                                       \
            QSKIP("run by another share of this suite");                                   \
    } while (false)
