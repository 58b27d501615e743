#pragma once

#include "platform/viewnavigator.h"

// The app's view stack: remembers which navigation call was made last. The name is recorded at
// the call, before the change is carried out, so it is already set while the new view is made and
// its data is assigned.
class ViewNavigatorOrvani2 : public ViewNavigator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns its navigator.")
    Q_PROPERTY(
        QString minhaUltimaAcaoDeNavegacao READ minhaUltimaAcaoDeNavegacao NOTIFY minhaUltimaAcaoDeNavegacaoChanged)
public:
    using ViewNavigator::ViewNavigator;

    // One of "pushView", "popView", "popToFirstView", "popAll", "replaceView".
    QString minhaUltimaAcaoDeNavegacao() const { return m_minhaUltimaAcaoDeNavegacao; }

    void popToFirstView(ViewNavigator::Transition transition = DefaultTransition) override;
    void pushView(const QString &viewClass, const QVariant &data = {},
                  ViewNavigator::Transition transition = DefaultTransition) override;
    void popView(ViewNavigator::Transition transition = DefaultTransition) override;
    void popAll(ViewNavigator::Transition transition = DefaultTransition) override;
    void replaceView(const QString &viewClass, const QVariant &data = {},
                     ViewNavigator::Transition transition = DefaultTransition) override;

signals:
    void minhaUltimaAcaoDeNavegacaoChanged();

private:
    void record(const QString &call);

    QString m_minhaUltimaAcaoDeNavegacao = QStringLiteral("popToFirstView");
};
