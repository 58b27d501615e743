#pragma once

#include "restrictedtextcontrol.h"

#include "admittedcharacters.h"

#include <QVariant>

// The single-line restricted input. Its layout (TextInputRestrictVelisaDurvane.qml in
// Quelvo.Ui) installs `validator` so that typing and pasting admit only the admitted
// set, keeps `text` in step with what is shown, calls handleFocusIn() when it gains
// the focus and emits enter() when the user confirms the line with the Enter key.
class TextInputRestrictVelisaDurvane : public RestrictedTextControl
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RestrictedCharsValidator *validator READ validator CONSTANT)
public:
    explicit TextInputRestrictVelisaDurvane(QObject *parent = nullptr);

    RestrictedCharsValidator *validator() const { return m_validator; }

    // Selects from the text's length to one past it; both ends are limited to the
    // text, so the caret stands after the last character and nothing is selected.
    // The event is not read.
    Q_INVOKABLE void handleFocusIn(const QVariant &event = QVariant());

signals:
    // The "enter" event: the user confirmed the line with the keyboard's Enter key.
    void enter();
    // Asks the view to select this range (anchor and caret positions).
    void selectRangeRequested(int anchorPosition, int activePosition);

private:
    RestrictedCharsValidator *m_validator;
};
