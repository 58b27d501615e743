/*
 * Derives the area's height limit from the application and maps the caret of each edit from the
 * raw text to the stored one.
 */
#include "textarearestrictvelisadurvane.h"
#include "admittedcharacters.h"

#include <algorithm>
#include <limits>

TextAreaRestrictVelisaDurvane::TextAreaRestrictVelisaDurvane(QObject *parent)
    : RestrictedTextControl(parent), m_maxHeight(std::numeric_limits<qreal>::infinity())
{
}

TextAreaRestrictVelisaDurvane::TextAreaRestrictVelisaDurvane(QObject *app, QObject *parent)
    : TextAreaRestrictVelisaDurvane(parent)
{
    setApp(app);
}

void TextAreaRestrictVelisaDurvane::setApp(QObject *app)
{
    if (app == m_app)
        return;
    m_app = app;
    emit appChanged();
    if (!app)
        return;
    bool ok = false;
    // Without a numeric height, ok ends up false and maxHeight keeps its value; a height of 800
    // gives 200.
    const qreal height = app->property("height").toReal(&ok);
    if (!ok)
        return;
    const qreal maxHeight = 0.25 * height;
    if (maxHeight != m_maxHeight) {
        m_maxHeight = maxHeight;
        emit maxHeightChanged();
    }
}

int TextAreaRestrictVelisaDurvane::acceptEdit(const QString &edited, int cursorPosition)
{
    const int caret = AdmittedCharacters::cleanedPosition(edited, cursorPosition, restrict());
    storeEdit(edited);
    // The count above ignores maxChars, which may have cut the stored text shorter, so the caret
    // is held to its end.
    return std::min(caret, int(text().size()));
}
