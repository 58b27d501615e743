#pragma once

#include <QList>
#include <QtQml/qqmllist.h>

#include "platform/view.h"
#include "renderers/rendererlistverticalmenu.h"

class quelvo;

// The side menu: the list of the app's main destinations and actions. It is not on the view
// stack; the application object holds one and slides it in and out. Which rows the list holds
// follows the edition, the login state and the invite switch of the device check; the list is
// built anew at every "constroiMenu", so every row's state starts afresh.
class ViewMenuLateral : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns its side menu.")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QQmlListProperty<RendererListVerticalMenu> rows READ qmlRows NOTIFY rowsChanged)
public:
    explicit ViewMenuLateral(quelvo *app);

    QString title() const { return QStringLiteral("ViewVerticalMenu"); }
    bool actionBarVisible() const override { return false; }

    // Builds the list once and listens for "constroiMenu" from then on.
    void creationComplete() override;
    // Rebuilds the list; the argument (the event, when it runs as a listener) is ignored.
    void constroiLista(const QVariant &event = {});

    // The items the list is to hold now, in order, with their labels in the current locale.
    static QList<VerticalMenuItem> menuItems();

    QList<RendererListVerticalMenu *> rows() const { return m_rows; }
    QQmlListProperty<RendererListVerticalMenu> qmlRows() { return {this, &m_rows}; }

signals:
    void rowsChanged();

private:
    void select(RendererListVerticalMenu *row);

    quelvo *m_app;
    QList<RendererListVerticalMenu *> m_rows;
};
