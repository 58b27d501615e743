#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPointer>

#include "platform/view.h"
#include "renderers/rendererlistverticalmenu.h"

class quelvo;

// The rows of the side menu as a list model (role "row"), for the menu's layout: a rebuild
// inserts and removes only the rows that come and go, so the layouts of the others stay.
class VerticalMenuRowList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The side menu owns its rows.")
public:
    enum Role { RowRole = Qt::UserRole + 1 };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QList<RendererListVerticalMenu *> rows() const { return m_rows; }
    void insert(int at, RendererListVerticalMenu *row);
    // Takes the rows [from, to) out of the list and gives them back.
    QList<RendererListVerticalMenu *> take(int from, int to);

private:
    QList<RendererListVerticalMenu *> m_rows;
};

// The side menu: the list of the app's main destinations and actions. It is not on the view
// stack; the application object holds one and slides it in and out. Which rows the list holds
// follows the edition, the login state and the invite switch of the device check. Every
// "constroiMenu" builds the list again and every row's state starts afresh; a row whose item
// stays the same (same id, label and sub-items) is kept, reset, rather than made anew.
class ViewMenuLateral : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns its side menu.")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(VerticalMenuRowList *rowModel READ rowModel CONSTANT)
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

    QList<RendererListVerticalMenu *> rows() const { return m_rows.rows(); }
    VerticalMenuRowList *rowModel() { return &m_rows; }

private:
    void select(RendererListVerticalMenu *row);
    RendererListVerticalMenu *makeRow(const VerticalMenuItem &item);

    quelvo *m_app;
    VerticalMenuRowList m_rows;
};
