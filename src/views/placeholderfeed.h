#pragma once

#include <QStringList>

#include "platform/view.h"

// A feed screen whose content is still to come: `atualiza` (reload from the first post) is
// callable and records the words it was given.
class PlaceholderFeed : public View
{
    Q_OBJECT
public:
    using View::View;

    bool atualiza(const QString &term = QString()) override
    {
        m_atualizaTerms << term;
        return true;
    }
    QStringList atualizaTerms() const { return m_atualizaTerms; }

private:
    QStringList m_atualizaTerms;
};
