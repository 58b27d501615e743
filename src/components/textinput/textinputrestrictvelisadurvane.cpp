#include "textinputrestrictvelisadurvane.h"

TextInputRestrictVelisaDurvane::TextInputRestrictVelisaDurvane(QObject *parent)
    : RestrictedTextControl(parent), m_validator(new RestrictedCharsValidator(this))
{
    connect(this, &RestrictedTextControl::restrictChanged, this, [this] { m_validator->setAdmittedSet(restrict()); });
}

void TextInputRestrictVelisaDurvane::handleFocusIn(const QVariant &)
{
    const int length = int(text().size());
    // The range asked for is [length, length + 1]; its end is limited to the text.
    emit selectRangeRequested(length, qMin(length + 1, length));
}
