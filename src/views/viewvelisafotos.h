#pragma once

#include <QStringList>

#include "platform/view.h"

// The photo feed; the personality edition's home screen.
class ViewVelisaFotos : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views are made by their navigator.")
public:
    using View::View;

    // Reloads the feed; until the feed has its content it only records the word it was given.
    Q_INVOKABLE void atualiza(const QString &term = {}) { m_atualizaTerms << term; }
    QStringList atualizaTerms() const { return m_atualizaTerms; }

private:
    QStringList m_atualizaTerms;
};
