/*
 * Implements the slot operations of the program-wide state and owns its single instance. Callers
 * pass slot numbers to ClearArrayN and DataReplace through the fields NumToClean, NrToSend and
 * NrToReceive, which must be set before the call. Both operations apply a narrower range check
 * than slot itself does. The instance sits in a file-local pointer that initialiseModule1 fills
 * and releaseModule1 empties; outside that span module1 throws.
 */
#include "state/module1.h"

#include <memory>
#include <stdexcept>

namespace tq {

SumSlot& Module1::slot(int i) {
    // Tested while i is still signed: after the cast, -1 would be a huge index. Slot 201 passes,
    // as the store has 202 elements.
    if (i < 0 || i > StagingMaxSlot)
        throw std::out_of_range("sum slot out of range");
    return m_slots[std::size_t(i)];
}

const SumSlot& Module1::slot(int i) const {
    if (i < 0 || i > StagingMaxSlot)
        throw std::out_of_range("sum slot out of range");
    return m_slots[std::size_t(i)];
}

namespace {
// The whole-slot operations reach slots 0 to 200 only: slot 201 exists for the marks
// staging of a full paper, and only Marks and MarksIndi are ever written there.
int sumSlotIndex(int i) {
    if (i < 0 || i > Module1::MaxSlot)
        throw std::out_of_range("whole-slot operation outside slots 0 to 200");
    return i;
}
} // namespace

void Module1::ClearArrayN() {
    // The index is checked before the first write, so a throw leaves the slot, ActiveNr and
    // TextHasChanged as they were.
    SumSlot& t = slot(sumSlotIndex(NumToClean));
    t.A1d = 0.0;
    // A SumSlot field missing from these lists keeps its old value, so a new field needs a
    // decision here and in DataReplace.
    for (QString* f : {&t.Af1, &t.Af2, &t.Cf1, &t.Cf2, &t.Ans10, &t.Ans20, &t.APow1, &t.APow2,
                       &t.Q, &t.Q1, &t.QPow1, &t.QPow2, &t.sd1, &t.sd2, &t.sdist1, &t.sdist2,
                       &t.tq1, &t.tq2, &t.xsign1, &t.xsign2, &t.An1, &t.An2, &t.An3, &t.An4,
                       &t.An5, &t.An6, &t.An7, &t.An8, &t.Tick, &t.Ans11, &t.Ans22, &t.As1,
                       &t.As2, &t.Cs1, &t.Cs2, &t.tq3, &t.xsign3, &t.YA})
        f->clear();
    for (int* f : {&t.dist1, &t.dist2, &t.dp1, &t.QHeight1, &t.QHeight2, &t.Topic, &t.dist3,
                   &t.dp2, &t.dp3, &t.Qp1dp, &t.Qp2dp})
        *f = 0;
    ActiveNr = 0;
    TextHasChanged = false;
}

void Module1::DataReplace() {
    const SumSlot& from = slot(sumSlotIndex(NrToSend));
    SumSlot& to = slot(sumSlotIndex(NrToReceive));
    // Both numbers have been range-checked by now, so equal but invalid ones still throw.
    if (&from == &to)
        return;
    to.A1d = from.A1d;
    for (QString SumSlot::*f :
         {&SumSlot::Af1, &SumSlot::Af2, &SumSlot::Cf1, &SumSlot::Cf2, &SumSlot::Ans10,
          &SumSlot::Ans20, &SumSlot::APow1, &SumSlot::APow2, &SumSlot::Q, &SumSlot::Q1,
          &SumSlot::QPow1, &SumSlot::QPow2, &SumSlot::sd1, &SumSlot::sd2, &SumSlot::sdist1,
          &SumSlot::sdist2, &SumSlot::tq1, &SumSlot::tq2, &SumSlot::xsign1, &SumSlot::xsign2,
          &SumSlot::An1, &SumSlot::An2, &SumSlot::An3, &SumSlot::An4, &SumSlot::An5,
          &SumSlot::An6, &SumSlot::An7, &SumSlot::An8, &SumSlot::Tick, &SumSlot::Ans11,
          &SumSlot::Ans22, &SumSlot::As1, &SumSlot::As2, &SumSlot::Cs1, &SumSlot::Cs2,
          &SumSlot::tq3, &SumSlot::xsign3, &SumSlot::MarksIndi})
        to.*f = from.*f;
    for (int SumSlot::*f : {&SumSlot::dist1, &SumSlot::dist2, &SumSlot::dp1, &SumSlot::QHeight1,
                            &SumSlot::QHeight2, &SumSlot::Topic, &SumSlot::dist3, &SumSlot::dp2,
                            &SumSlot::dp3, &SumSlot::Qp1dp, &SumSlot::Qp2dp})
        to.*f = from.*f;
    to.Marks = from.Marks;
}

namespace {
std::unique_ptr<Module1> g_module;
}

Module1& module1() {
    if (!g_module)
        throw std::logic_error("the state module is used before start-up created it");
    return *g_module;
}

bool module1Exists() { return bool(g_module); }

// A second call replaces the instance, and references from module1() to the old one become
// invalid.
void initialiseModule1() { g_module = std::make_unique<Module1>(); }

void releaseModule1() { g_module.reset(); }

} // namespace tq
