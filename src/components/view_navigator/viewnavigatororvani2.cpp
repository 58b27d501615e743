/*
 * Each override notes its own name through record() and then passes its arguments unchanged to the
 * base navigator, which does the actual navigation.
 */
#include "components/view_navigator/viewnavigatororvani2.h"

void ViewNavigatorOrvani2::record(const QString &call)
{
    // Two pushView calls in a row signal once at most, so listeners learn of a change in the kind
    // of call, not of every call. A first popToFirstView signals nothing, as that is the starting
    // value.
    if (call == m_minhaUltimaAcaoDeNavegacao)
        return;
    m_minhaUltimaAcaoDeNavegacao = call;
    emit minhaUltimaAcaoDeNavegacaoChanged();
}

void ViewNavigatorOrvani2::popToFirstView(Transition transition)
{
    record(QStringLiteral("popToFirstView"));
    ViewNavigator::popToFirstView(transition);
}

void ViewNavigatorOrvani2::pushView(const QString &viewClass, const QVariant &data, Transition transition)
{
    record(QStringLiteral("pushView"));
    ViewNavigator::pushView(viewClass, data, transition);
}

void ViewNavigatorOrvani2::popView(Transition transition)
{
    record(QStringLiteral("popView"));
    ViewNavigator::popView(transition);
}

void ViewNavigatorOrvani2::popAll(Transition transition)
{
    record(QStringLiteral("popAll"));
    ViewNavigator::popAll(transition);
}

void ViewNavigatorOrvani2::replaceView(const QString &viewClass, const QVariant &data, Transition transition)
{
    record(QStringLiteral("replaceView"));
    ViewNavigator::replaceView(viewClass, data, transition);
}
