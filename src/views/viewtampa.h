#pragma once

#include <QColor>

#include "platform/view.h"

#include "views/viewnames.h"

// The version lid: shown when the server says the installed version is outdated. It has
// no action bar and no control; the back key does nothing while it is shown.
class ViewTampa : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views are made by their navigator.")
    Q_PROPERTY(QString tampatxt READ tampatxt NOTIFY textsChanged)
    Q_PROPERTY(QString versaotxt READ versaotxt NOTIFY textsChanged)
    Q_PROPERTY(QString getAppLogo READ getAppLogo CONSTANT)
    Q_PROPERTY(QColor corDinamica READ corDinamica CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
public:
    using View::View;

    QString tampatxt() const { return m_tampatxt; }
    QString versaotxt() const { return m_versaotxt; }
    QString getAppLogo() const;
    QColor corDinamica() const;
    QString title() const { return ViewNames::kViewTampa; }
    bool actionBarVisible() const override { return false; }
    // Once shown, the lid stays until the app ends.
    bool isFinal() const override { return true; }

signals:
    void textsChanged();

protected:
    void creationComplete() override;

private:
    QString m_tampatxt;
    QString m_versaotxt;
};
