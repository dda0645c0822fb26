#pragma once

#include <QValidator>

namespace tq {

// The typing limit of a one-line text field: refuses an edit that would make the text
// longer than the limit, but lets the user shorten a text that code set longer than that.
// It keeps the limit and the length last accepted itself, so it stays sound for as long
// as the line edit that owns it asks it anything (a focus-out while the window closes
// comes after the field's control is gone).
class TextLimitValidator : public QValidator {
    Q_OBJECT

public:
    explicit TextLimitValidator(QObject* parent = nullptr) : QValidator(parent) {}

    State validate(QString& input, int& pos) const override;

    // Most characters the user can type; 0 or less is no limit.
    void setLimit(int characters) { m_limit = characters; }
    // The text now in the field (connected to its textChanged), whose length an edit may
    // keep even over the limit.
    void accept(const QString& text) { m_acceptedLength = int(text.size()); }

private:
    friend class StateProbe; // the tests' reads
    int m_limit = 0;
    int m_acceptedLength = 0;
};

} // namespace tq
