#include "views/viewmenulateral.h"

#include "components/renderelemento.h"
#include "events/appevents.h"
#include "quelvo.h"
#include "utils/joomlautils.h"

int VerticalMenuRowList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant VerticalMenuRowList::data(const QModelIndex &index, int role) const
{
    if (role != RowRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return QVariant::fromValue(m_rows.at(index.row()));
}

QHash<int, QByteArray> VerticalMenuRowList::roleNames() const
{
    return {{RowRole, "row"}};
}

void VerticalMenuRowList::insert(int at, RendererListVerticalMenu *row)
{
    beginInsertRows({}, at, at);
    m_rows.insert(at, row);
    endInsertRows();
}

QList<RendererListVerticalMenu *> VerticalMenuRowList::take(int from, int to)
{
    if (from >= to)
        return {};
    beginRemoveRows({}, from, to - 1);
    const QList<RendererListVerticalMenu *> taken = m_rows.mid(from, to - from);
    m_rows.remove(from, to - from);
    endRemoveRows();
    return taken;
}

ViewMenuLateral::ViewMenuLateral(quelvo *app) : View(app), m_app(app), m_rows(this)
{
    Q_ASSERT(app);
}

void ViewMenuLateral::creationComplete()
{
    constroiLista();
    m_app->events()->addEventListener(AppEvents::kConstroiMenu, this,
                                      [this](AppEvent &event) { constroiLista(event.data()); });
}

QList<VerticalMenuItem> ViewMenuLateral::menuItems()
{
    const auto item = [](const char *id, const char *viewKey, const char *labelKey) {
        // The label is translated here, so a change of language shows only after a rebuild.
        return VerticalMenuItem{QString::fromLatin1(id), qtTrId(labelKey), QString::fromLatin1(viewKey), {}};
    };
    const bool velisa = quelvo::isVelisa();
    const bool logged = JoomlaUtils::isUserLogged();

    // With isVelisa false, a logged-out user gets five items: home, tutorial, about, logout and
    // sair. Logging in puts up to five more between home and tutorial.
    QList<VerticalMenuItem> items;
    if (velisa) {
        items << item("idmbtnHomeVelisa", "mbtnHomeVelisa", "MENU_BUTTON_HOME_VELISA");
        VerticalMenuItem language = item("localebtn", "mbtn1", "MENU_BUTTON_1");
        language.filhos = {item("ptbrbtn", "subbtn1", "MBTN1_SUB_BUTTON_1"),
                           item("enusbtn", "subbtn2", "MBTN1_SUB_BUTTON_2")};
        items << language;
    } else {
        items << item("homequelvo", "mbtn11", "MENU_BUTTON_11");
    }
    if (logged) {
        items << item("profilebtn", "mbtn2", "MENU_BUTTON_2");
        // Read only here: while the device check has not answered it is off and asks again.
        if (RenderElemento::botaoInviteFacebook())
            items << item("invitebtn", "mbtn4", "MENU_BUTTON_4");
        items << item("looksbtn", "mbtn3", "MENU_BUTTON_3") << item("videosbtn", "mbtn5", "MENU_BUTTON_5");
        if (!velisa)
            items << item("listbloguers", "mbtn10", "MENU_BUTTON_10");
    }
    items << item("tutorialbtn", "mbtn6", "MENU_BUTTON_6");
    if (velisa)
        items << item("aboutvbtn", "mbtn7", "MENU_BUTTON_7");
    items << item("aboutqvbtn", "mbtn8", "MENU_BUTTON_8");
    // The id and view key are the same in both login states and only the label differs, so a tap
    // handler cannot tell the states apart by them.
    items << item("logout", "mbtn9", logged ? "MENU_BUTTON_9a" : "MENU_BUTTON_9b");
    items << item("sair", "sair", "SAIR");
    return items;
}

RendererListVerticalMenu *ViewMenuLateral::makeRow(const VerticalMenuItem &item)
{
    auto *row = new RendererListVerticalMenu(m_app, this);
    row->setData(item);
    connect(row, &RendererListVerticalMenu::selectRequested, this, &ViewMenuLateral::select);
    return row;
}

void ViewMenuLateral::constroiLista(const QVariant &)
{
    // The items keep their order, so one pass turns the old rows into the new: a row whose item
    // comes again is kept (the rows before it that do not come again go), any other item gets a
    // new row. The tap that asked for the rebuild may still be running in a row that goes.
    QList<RendererListVerticalMenu *> gone;
    const QList<VerticalMenuItem> items = menuItems();
    int at = 0;
    for (const VerticalMenuItem &item : items) {
        const QList<RendererListVerticalMenu *> current = m_rows.rows();
        int same = at;
        while (same < current.size() && !(current.at(same)->data() == item))
            ++same;
        if (same < current.size()) {
            gone << m_rows.take(at, same);
            current.at(same)->resetState();
        } else {
            m_rows.insert(at, makeRow(item));
        }
        ++at;
    }
    gone << m_rows.take(at, int(m_rows.rowCount()));
    for (RendererListVerticalMenu *row : std::as_const(gone))
        row->deleteLater();
    select(m_rows.rows().value(0));
}

void ViewMenuLateral::select(RendererListVerticalMenu *row)
{
    for (RendererListVerticalMenu *r : m_rows.rows())
        r->setSelected(r == row);
}
