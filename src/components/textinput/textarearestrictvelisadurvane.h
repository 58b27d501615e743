#pragma once

#include "restrictedtextcontrol.h"

#include <QPointer>

// The multi-line restricted area. Its layout (TextAreaRestrictVelisaDurvane.qml in
// Quelvo.Ui) hands every edit to acceptEdit(), which cleans it and tells where the
// caret goes, and never grows beyond maxHeight.
class TextAreaRestrictVelisaDurvane : public RestrictedTextControl
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *app READ app WRITE setApp NOTIFY appChanged)
    Q_PROPERTY(qreal maxHeight READ maxHeight NOTIFY maxHeightChanged)
public:
    explicit TextAreaRestrictVelisaDurvane(QObject *parent = nullptr);
    // app: the application object (anything with a `height` in layout units).
    TextAreaRestrictVelisaDurvane(QObject *app, QObject *parent);

    QObject *app() const { return m_app; }
    // Taking the application also fixes maxHeight at a quarter of its height at this
    // moment; later changes of that height are not followed.
    void setApp(QObject *app);

    // Unbounded (infinite) until an application with a height is given.
    qreal maxHeight() const { return m_maxHeight; }

    // Stores an edit made in the area (its whole text and the caret position after
    // the edit) cleaned down to the admitted set, and returns where the caret stands
    // in the cleaned text.
    Q_INVOKABLE int acceptEdit(const QString &edited, int cursorPosition);

signals:
    void appChanged();
    void maxHeightChanged();

private:
    QPointer<QObject> m_app;
    qreal m_maxHeight;
};
