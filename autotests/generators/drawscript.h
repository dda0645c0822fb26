#pragma once

// Builds the scripts that replay a generator's draws one by one, in the words the sums
// are described in: "a 7 drawn as r.Rnd() × 10 + 2, rounded", "a coin that negates", "the
// first choice of InRange".

#include "support/scriptedrandomsource.h"

#include <QList>
#include <QMetaType>

namespace tq::testing {

struct DrawScript {
    QList<ScriptedRandomSource::Draw> draws;
    bool valid = true; // false when a row asks for a value its span cannot give

    // The r.Rnd() draw that makes r.Rnd() × span + base round to `value`.
    DrawScript& n(int value, int span, int base) {
        if (value < base || value > base + span)
            valid = false;
        double r = span == 0 ? 0.0 : double(value - base) / span;
        if (value == base + span) // a draw never reaches 1: come at the top from below
            r = (span - 0.25) / span;
        return rnd(r);
    }
    // A sign coin that negates below one half.
    DrawScript& below(bool negates) { return rnd(negates ? 0.25 : 0.75); }
    // A sign coin that negates above one half.
    DrawScript& above(bool negates) { return rnd(negates ? 0.75 : 0.25); }
    DrawScript& rnd(double value) {
        draws.append({ScriptedRandomSource::Draw::Kind::Rnd, value});
        return *this;
    }
    DrawScript& pick(int value) {
        draws.append({ScriptedRandomSource::Draw::Kind::InRange, double(value)});
        return *this;
    }
    DrawScript& then(const DrawScript& more) {
        draws += more.draws;
        valid = valid && more.valid;
        return *this;
    }

    void load(ScriptedRandomSource& source) const {
        for (const auto& d : draws) {
            if (d.kind == ScriptedRandomSource::Draw::Kind::Rnd)
                source.rndValue(d.value);
            else
                source.range(int(d.value));
        }
    }
};

inline DrawScript script() { return {}; }

} // namespace tq::testing

Q_DECLARE_METATYPE(tq::testing::DrawScript)
