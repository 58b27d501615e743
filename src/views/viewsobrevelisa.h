#pragma once

#include "platform/view.h"

// About the personality: a picture and two paragraphs, filled once, when the screen is made. The
// side menu pushes it with an empty data object, which it does not read.
class ViewSobreVelisa : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views are made by their navigator.")
    Q_PROPERTY(QString sobre_velisa_paragrafo_1 READ paragrafo1 NOTIFY paragraphsChanged)
    Q_PROPERTY(QString sobre_velisa_paragrafo_2 READ paragrafo2 NOTIFY paragraphsChanged)
    Q_PROPERTY(QString getAppLogo READ getAppLogo CONSTANT)
public:
    using View::View;

    QString paragrafo1() const { return m_paragrafo1; }
    QString paragrafo2() const { return m_paragrafo2; }
    QString getAppLogo() const;

signals:
    void paragraphsChanged();

protected:
    void creationComplete() override;

private:
    QString m_paragrafo1;
    QString m_paragrafo2;
};
