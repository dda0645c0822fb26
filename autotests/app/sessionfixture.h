#pragma once

// The suites of one program per desktop session, set up alike: the session, its alerts
// recorded, its file dialogs scripted, and the documents that reach the program's
// open-document road.

#include "app/programsession.h"
#include "state/fakefiledialogs.h"
#include "support/recordingalertsink.h"
#include "support/scopedalertsink.h"
#include "support/scopedfiledialogs.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>
#include <memory>

namespace oneprogram {

class SessionFixture {
protected:
    ProgramSession m_session;
    tq::RecordingAlertSink m_alerts;
    tq::FakeFileDialogs m_dialogs;
    std::unique_ptr<tq::ScopedFileDialogs> m_useDialogs;
    OpenRequests m_opened;

    // What the suite's slots call: the session's folders and the doubles in place for the
    // whole suite, with test-mode standard paths, and put back.
    void beginSuite() {
        QVERIFY(m_session.begin());
        QStandardPaths::setTestModeEnabled(true);
        tq::setAlertSink(&m_alerts);
        m_useDialogs = std::make_unique<tq::ScopedFileDialogs>(m_dialogs);
    }
    void endSuite() {
        tq::setAlertSink(nullptr);
        m_useDialogs.reset();
    }
    // Each test a channel of its own, with nothing recorded yet; after it, the program
    // run here and every launch ended.
    void beginTest() {
        m_session.next();
        m_alerts.messages.clear();
        m_opened.paths.clear();
    }
    void endTest() {
        qApp->removeEventFilter(&m_opened);
        m_session.end();
    }

    // The session's first program, with the documents that reach it recorded.
    void startFirstProgram() {
        m_session.startFirstProgram();
        qApp->installEventFilter(&m_opened);
    }
};

} // namespace oneprogram
