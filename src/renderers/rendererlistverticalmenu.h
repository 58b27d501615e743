#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmllist.h>
#include <QtQml/qqmlregistration.h>

class quelvo;
class View;
Q_MOC_INCLUDE("platform/view.h")

// One item of the side menu: what a row shows and which action its tap runs.
struct VerticalMenuItem
{
    QString id;
    // The text of the item's key, looked up when the list is built.
    QString label;
    // Selects the row's icon and the action of its tap.
    QString viewKey;
    // Only in the language item: its two sub-items.
    QList<VerticalMenuItem> filhos;

    bool isEmpty() const { return viewKey.isEmpty(); }
    bool operator==(const VerticalMenuItem &other) const
    {
        return id == other.id && label == other.label && viewKey == other.viewKey && filhos == other.filhos;
    }
};

// One row of the side menu. It shows its item's icon and label and, while selected, the rows of
// the item's sub-items (made by this same class). A tap on its line (menuitem_clickHandler) makes
// it the list's selected row and runs the item's action.
//
// The action runs its own steps, then a common tail: unless the row is the open language row the
// menu closes; the view stack's transitions go off (the end of the menu's closing slide switches
// them on again); the target is pushed unless the view active at the tap is already of its class,
// in which case that view's data gets `visao_salvo` = the origin word and, except for the language
// row, the view reloads through its `atualiza`. Navigation is deferred, so the tail sees the view
// that was active at the tap also after its own steps asked the stack to pop or push.
class RendererListVerticalMenu : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows are made by the side menu.")
    Q_PROPERTY(QString itemId READ itemId NOTIFY dataChanged)
    Q_PROPERTY(QString label READ label NOTIFY dataChanged)
    Q_PROPERTY(QString viewKey READ viewKey NOTIFY dataChanged)
    Q_PROPERTY(QString icon READ icon NOTIFY dataChanged)
    Q_PROPERTY(bool iconFilled READ iconFilled NOTIFY dataChanged)
    Q_PROPERTY(QQmlListProperty<RendererListVerticalMenu> subitensMenu READ qmlSubitensMenu NOTIFY dataChanged)
    Q_PROPERTY(bool selected READ isSelected NOTIFY selectedChanged)
    Q_PROPERTY(bool menuAberto READ menuAberto NOTIFY menuAbertoChanged)
    Q_PROPERTY(qreal alturaPrimeiraLinha MEMBER m_alturaPrimeiraLinha NOTIFY alturasChanged)
    Q_PROPERTY(qreal alturaMenuSelected MEMBER m_alturaMenuSelected NOTIFY alturasChanged)
    Q_PROPERTY(qreal alturaMenuAbertoLinha MEMBER m_alturaMenuAbertoLinha NOTIFY alturasChanged)
public:
    static constexpr const char *kInviteTitle = "Quelvo";
    static const QString &inviteMessage();

    RendererListVerticalMenu(quelvo *app, QObject *parent = nullptr);

    // Stores the item, makes the rows of its sub-items and picks the row's icon.
    void setData(const VerticalMenuItem &item);
    VerticalMenuItem data() const { return m_item; }

    QString itemId() const { return m_item.id; }
    QString label() const { return m_item.label; }
    QString viewKey() const { return m_item.viewKey; }
    // The drawn symbol of the row (a QML file of the same name) and whether it is drawn filled.
    QString icon() const { return m_icon; }
    bool iconFilled() const { return m_iconFilled; }
    QList<RendererListVerticalMenu *> subitensMenu() const { return m_subitens; }
    QQmlListProperty<RendererListVerticalMenu> qmlSubitensMenu() { return {this, &m_subitens}; }

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    // Back to the state of a new row (not selected, closed, no view remembered), its sub-items too.
    void resetState();
    bool menuAberto() const { return m_menuAberto; }
    // The view that was active at the language row's last tap; empty in every other row.
    View *mViewTeste() const { return m_viewTeste; }

    // A tap on the row's line.
    Q_INVOKABLE void menuitem_clickHandler();
    void hgroup2_clickHandler(const QString &viewKey);
    // True when a user is logged in; otherwise opens the login sheet, remembering no action.
    bool testaLogado();

signals:
    void dataChanged();
    void selectedChanged();
    void menuAbertoChanged();
    void alturasChanged();
    // The row asks its list to make it the selected row.
    void selectRequested(RendererListVerticalMenu *row);

private:
    struct Target
    {
        QString viewClass;
        QVariant data;
        QString origin;
    };
    void selectSubitem(RendererListVerticalMenu *row);
    void commonTail(View *active, const Target &target, bool languageRow);
    void languageChange(const QString &locale);
    QString logout();
    void invite();

    quelvo *m_app;
    VerticalMenuItem m_item;
    QList<RendererListVerticalMenu *> m_subitens;
    QString m_icon;
    bool m_iconFilled = false;
    bool m_selected = false;
    bool m_menuAberto = false;
    QPointer<View> m_viewTeste;
    qreal m_alturaPrimeiraLinha = 52;
    qreal m_alturaMenuSelected = 400;
    qreal m_alturaMenuAbertoLinha = 400;
};
